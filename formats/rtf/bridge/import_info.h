// The document information of an RTF import: its texts, its three times and its version numbers.
#pragma once

#include "core/engine/engine.h"
#include "include/converter_messages.h"

// Which of the document's information texts an RTF word fills, in the order of DocumentInfo::Texts.
enum class InfoText : u8 { Title, Subject, Operator, Author, Keywords, Comment, Created, Revised, Printed };

// The text in place of the stored one; 0, or -1 when it could not be stored and the document has none.
LRESULT ImportInfoText(Engine& engine, InfoText which, const CvString& text);
// The date as the engine stamps one, "year-mo-dy-hr.mi.se", each field held to its range.
LRESULT ImportInfoDate(Engine& engine, InfoText which, const CvDate& date);
