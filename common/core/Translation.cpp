// The engines' translation hook and placeholder filling.
#include "common/core/Translation.h"

#include <atomic>
#include <cstddef>
#include <vector>

namespace halvoria {

namespace {

// Set once at start-up, before any window exists; read from worker threads too.
std::atomic<Translator> installed{nullptr};

}  // namespace

void SetTranslator(Translator translator) { installed.store(translator); }

std::string Translate(const char* context, const char* source) {
    const Translator translator = installed.load();
    return translator == nullptr ? std::string(source) : translator(context, source);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string filled;
    filled.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9') {
            const auto index = static_cast<std::size_t>(next - '1');
            if (index < values.size()) {
                filled += values[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

}  // namespace halvoria
