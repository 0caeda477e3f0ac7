// Binary64 from text and to text, with the standard library's floating-point from_chars and
// to_chars where it has them, and where it lacks them (Emscripten's libc++) with exact conversions
// of our own. The build's check decides, once, through TERNE_HAVE_FLOAT_FROM_CHARS and
// TERNE_HAVE_FLOAT_TO_CHARS; where the standard library has them, its tests compare the two.
#pragma once

#include <charconv>

namespace float_chars {

// As std::from_chars(first, last, value) in the general format: out of range (too large, or a
// nonzero number that rounds to 0) gives std::errc::result_out_of_range and leaves `value` as it
// was.
std::from_chars_result ExactFromChars(const char* first, const char* last, double& value);
#if TERNE_HAVE_FLOAT_FROM_CHARS
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
inline std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return ExactFromChars(first, last, value);
}
#endif

// As std::to_chars(first, last, x, std::chars_format::general, 15), which writes what C's
// "%.15g" writes; `last - first` must hold 24 characters.
char* ExactToCharsGeneral15(char* first, char* last, double x);
#if TERNE_HAVE_FLOAT_TO_CHARS
inline char* ToCharsGeneral15(char* first, char* last, double x) {
    return std::to_chars(first, last, x, std::chars_format::general, 15).ptr;
}
#else
inline char* ToCharsGeneral15(char* first, char* last, double x) {
    return ExactToCharsGeneral15(first, last, x);
}
#endif

}  // namespace float_chars
