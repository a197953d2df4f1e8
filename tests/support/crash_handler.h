// Makes every crash end the program. Wine would swallow one inside a window procedure and exit with success.
#pragma once

// From now on a crash prints a backtrace, which scripts/wine turns into source lines, and exits with a failure.
void InstallCrashHandler();

// Names what is running, for the report of a crash. The text must last.
void SetCrashContext(const char* activity);
