// The engines' player-visible texts in the player's language without Qt: one hook the window layer
// sets to its catalogues, and placeholders (%1, %2, ...) filled after the text is translated.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translation catalogues where it is defined and not yet translated. Qt's
// own definition is the same identity, so both may be seen by one file.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace halvoria {

// context and source as the catalogues hold them (UTF-8); answers the text to show, in UTF-8.
using Translator = std::string (*)(const char* context, const char* source);

// nullptr (the default) gives every text as it is written in the code.
void SetTranslator(Translator translator);

// The text to show for source. The catalogues find the texts by this name, so each call names
// its context and source as literals (or passes a text marked with QT_TRANSLATE_NOOP).
std::string Translate(const char* context, const char* source);

// text with %1 .. %9 replaced by args[0] .. args[8] in one pass: a value that itself holds "%2"
// is not replaced again, and a placeholder with no argument stays as it is.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace halvoria
