// Engine messages for undo. Without WLS_UNDO they answer 0, and WLM_GETUNDOTYPE -1.
#pragma once

#include <windows.h>

constexpr UINT WLM_UNDO = 1352;          // w: records to undo besides the newest -> the last result, 0 if none
constexpr UINT WLM_CANUNDO = 1353;       // -> 1 if there is a record and no preview is open
constexpr UINT WLM_GETUNDOTYPE = 1354;   // w: position, 0 the newest -> type, 0 to 8; -1 if there is none
constexpr UINT WLM_GETUNDODEPTH = 1448;  // -> how many records are kept
constexpr UINT WLM_SETUNDODEPTH = 1449;  // w: the same, at least 1; drops the oldest beyond it
constexpr UINT WLM_CLEARUNDO = 1450;
