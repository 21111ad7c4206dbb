// Counters and dated bests of the player's records, read and written as plain text.
#include "common/core/GameRecords.h"

#include <cctype>
#include <limits>

#include "common/core/SettingValues.h"

namespace halvoria {

namespace {

// The caller must keep first + count within the text; IsIsoDate checks the length before calling.
bool DigitsAt(std::string_view text, std::size_t first, std::size_t count) {
    for (std::size_t i = first; i < first + count; ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i])) == 0) return false;
    }
    return true;
}

int NumberAt(std::string_view text, std::size_t first, std::size_t count) {
    int number = 0;
    // Relies on DigitsAt having checked every character; e.g. "0229" gives 229.
    for (std::size_t i = first; i < first + count; ++i) number = number * 10 + (text[i] - '0');
    return number;
}

// 2000 is a leap year, 1900 is not.
bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12 or the table index leaves the array; both callers check this range
    // before calling.
    return month == 2 && LeapYear(year) ? 29 : kDays[month - 1];
}

// "YYYY-MM-DD" naming a day that exists.
bool IsIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    if (!DigitsAt(text, 0, 4) || !DigitsAt(text, 5, 2) || !DigitsAt(text, 8, 2)) return false;
    const int year = NumberAt(text, 0, 4);
    const int month = NumberAt(text, 5, 2);
    const int day = NumberAt(text, 8, 2);
    return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

}  // namespace

bool Beats(std::int32_t value, const DatedBest& held, BestIs better) {
    // An empty held best is beaten by any value.
    if (held.Empty()) return true;
    return better == BestIs::Lowest ? value < held.value : value > held.value;
}

DatedBest BetterOf(const DatedBest& first, const DatedBest& second, BestIs better) {
    if (second.Empty()) return first;
    if (first.Empty()) return second;
    // On a tie the earlier date is kept; dates of this fixed form order correctly as plain
    // strings.
    if (first.value == second.value) return second.date < first.date ? second : first;
    return Beats(second.value, first, better) ? second : first;
}

std::string WriteDatedBest(const DatedBest& best) {
    if (best.Empty()) return {};
    return std::to_string(best.value) + ' ' + best.date;
}

DatedBest ReadDatedBest(std::string_view text) {
    const std::size_t space = text.find(' ');
    // Text is the value, one space, then the date; a missing space, a value below zero (the reader
    // falls back to -1) or an invalid date gives an empty best.
    if (space == std::string_view::npos) return {};
    const std::string_view date = text.substr(space + 1);
    const std::int32_t value = ReadWholeNumber(text.substr(0, space), -1);
    if (value < 0 || !IsIsoDate(date)) return {};
    return {value, std::string(date)};
}

std::int32_t ReadCount(std::string_view text) {
    const std::int32_t count = ReadWholeNumber(text, 0);
    // Negative counts are clamped to 0.
    return count < 0 ? 0 : count;
}

std::string IsoDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month)) {
        return {};
    }
    std::string text = std::to_string(year);
    // Pads the year to four digits; e.g. year 7 becomes "0007".
    text.insert(0, 4 - text.size(), '0');
    text += month < 10 ? "-0" : "-";
    text += std::to_string(month);
    text += day < 10 ? "-0" : "-";
    text += std::to_string(day);
    return text;
}

std::string ApplyChange(std::string_view stored, const RecordChange& change,
                        const std::string& date) {
    if (change.kind == RecordChange::Kind::Count) {
        const std::int32_t count = ReadCount(stored);
        // The count stops at the int32 maximum instead of overflowing.
        const bool full = count == std::numeric_limits<std::int32_t>::max();
        return WriteWholeNumber(full ? count : count + 1);
    }
    const BestIs better =
        change.kind == RecordChange::Kind::Lowest ? BestIs::Lowest : BestIs::Highest;
    const DatedBest held = ReadDatedBest(stored);
    // Without a date the held best is written back after passing through the reader, so a
    // malformed stored value comes back empty.
    if (date.empty()) return WriteDatedBest(held);
    // The new value replaces the held one only if it beats it, or ties it with an earlier date.
    return WriteDatedBest(BetterOf(held, {change.value, date}, better));
}

}  // namespace halvoria
