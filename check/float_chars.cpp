// The exact conversions of our own, for a standard library without floating-point from_chars and
// to_chars (Emscripten's libc++); see the header. Both work on the number's exact value, with an
// integer of as many bits as it takes: slower than the standard library's, and a fraction of the
// size of fast_float and printf, which the web page's module would otherwise carry.
#include "check/float_chars.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "check/big_unsigned.h"

namespace float_chars {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether [at, last) begins with `word`, in either case.
bool StartsWithWord(const char* at, const char* last, std::string_view word) {
    if (last - at < static_cast<std::ptrdiff_t>(word.size())) {
        return false;
    }
    for (const char w : word) {
        const char c = *at++;
        if (c != w && c != w - 'a' + 'A') {
            return false;
        }
    }
    return true;
}

// The double nearest digits × 10^exponent (ties to even), for digits without zeros at either end;
// false when it lies beyond the largest double or rounds to 0.
bool NearestDouble(std::string digits, long long exponent, double& nearest) {
    // Past 800 digits only whether the rest is 0 matters: no double, nor any point halfway
    // between two, has more than 767 significant digits. The last digit is not 0.
    if (digits.size() > 800) {
        exponent += static_cast<long long>(digits.size()) - 801;
        digits.resize(800);
        digits.push_back('1');
    }
    const long long magnitude = static_cast<long long>(digits.size()) + exponent;  // < 10^magnitude
    if (magnitude > 310) {
        return false;
    }
    if (magnitude < -324) {  // below 10^-324, under half the smallest double
        return false;
    }
    BigUnsigned a;
    for (const char d : digits) {
        a.MulAdd(10, static_cast<std::uint32_t>(d - '0'));
    }
    BigUnsigned b(1);
    if (exponent > 0) {
        a.MulPow10(exponent);
    } else {
        b.MulPow10(-exponent);
    }
    // The quotient a / b, scaled by 2^shift into [2^63, 2^64), bit by bit.
    int shift = 63 - (a.BitLength() - b.BitLength());
    a.ShiftLeft(shift);
    b.ShiftLeft(-shift);
    b.ShiftLeft(63);
    if (a < b) {
        a.ShiftLeft(1);
        ++shift;
    }
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        if (!(a < b)) {
            a.Subtract(b);
            quotient |= std::uint64_t{1} << bit;
        }
        b.ShiftRightOne();
    }
    const bool sticky = !a.IsZero();
    const int binary_exponent = 63 - shift;  // the value lies in [2^e, 2^(e+1))
    if (binary_exponent > 1023) {
        return false;
    }
    // 53 bits are kept, fewer below the smallest normal double.
    const int dropped = 11 + std::max(0, -1022 - binary_exponent);
    std::uint64_t kept = 0;
    if (dropped < 64) {
        kept = quotient >> dropped;
        const std::uint64_t rest = quotient & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) {
            ++kept;
        }
    } else if (dropped == 64 && (quotient > std::uint64_t{1} << 63 || sticky)) {
        kept = 1;  // over half the smallest double
    }
    if (kept == 0) {
        return false;
    }
    nearest = std::ldexp(static_cast<double>(kept), binary_exponent - 63 + dropped);
    return std::isfinite(nearest);
}

}  // namespace

std::from_chars_result ExactFromChars(const char* first, const char* last, double& value) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    if (negative) {
        ++p;
    }
    if (StartsWithWord(p, last, "inf")) {
        value = negative ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
        return {StartsWithWord(p, last, "infinity") ? p + 8 : p + 3, std::errc()};
    }
    if (StartsWithWord(p, last, "nan")) {
        const char* end = p + 3;
        if (end != last && *end == '(') {
            const char* q = end + 1;
            while (q != last && (IsDigit(*q) || (*q >= 'a' && *q <= 'z') ||
                                 (*q >= 'A' && *q <= 'Z') || *q == '_')) {
                ++q;
            }
            if (q != last && *q == ')') {
                end = q + 1;
            }
        }
        value = negative ? -std::numeric_limits<double>::quiet_NaN()
                         : std::numeric_limits<double>::quiet_NaN();
        return {end, std::errc()};
    }

    std::string digits;  // the number is digits × 10^exponent
    long long exponent = 0;
    const char* q = p;
    for (; q != last && IsDigit(*q); ++q) {
        if (!digits.empty() || *q != '0') {
            digits.push_back(*q);
        }
    }
    bool any = q != p;
    if (q != last && *q == '.') {
        const char* r = q + 1;
        for (; r != last && IsDigit(*r); ++r) {
            if (!digits.empty() || *r != '0') {
                digits.push_back(*r);
            }
            --exponent;
        }
        if (any || r != q + 1) {
            any = true;
            q = r;
        }
    }
    if (!any) {
        return {first, std::errc::invalid_argument};
    }
    if (q != last && (*q == 'e' || *q == 'E')) {
        const char* r = q + 1;
        const bool down = r != last && *r == '-';
        if (r != last && (*r == '-' || *r == '+')) {
            ++r;
        }
        if (r != last && IsDigit(*r)) {
            long long power = 0;
            for (; r != last && IsDigit(*r); ++r) {
                power =
                    std::min(power * 10 + (*r - '0'), 1'000'000'000LL);  // far beyond any double
            }
            exponent += down ? -power : power;
            q = r;
        }
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    double magnitude = 0.0;
    if (!digits.empty() && !NearestDouble(digits, exponent, magnitude)) {
        return {q, std::errc::result_out_of_range};
    }
    value = negative ? -magnitude : magnitude;
    return {q, std::errc()};
}

char* ExactToCharsGeneral15(char* first, char* last, double x) {
    std::string text = std::signbit(x) ? "-" : "";
    if (std::isnan(x)) {
        text += "nan";
    } else if (std::isinf(x)) {
        text += "inf";
    } else if (x == 0.0) {
        text += "0";
    } else {
        // |x| = mantissa × 2^power exactly, so that its decimal digits are those of an integer.
        int power = 0;
        auto mantissa =
            static_cast<std::uint64_t>(std::ldexp(std::frexp(std::fabs(x), &power), 53));
        power -= 53;
        for (; (mantissa & 1) == 0; mantissa >>= 1) {
            ++power;
        }
        BigUnsigned exact(mantissa);
        int point = 0;  // |x| = 0.digits × 10^point
        if (power >= 0) {
            exact.ShiftLeft(power);
        } else {
            int fives = -power;  // m / 2^k = m × 5^k / 10^k
            for (; fives >= 13; fives -= 13) {
                exact.MulAdd(1'220'703'125, 0);  // 5^13
            }
            for (; fives > 0; --fives) {
                exact.MulAdd(5, 0);
            }
            point = power;
        }
        std::string digits = exact.Digits();
        point += static_cast<int>(digits.size());
        // 15 significant digits, the nearest, ties to even.
        if (digits.size() > 15) {
            const char next = digits[15];
            const bool beyond = digits.find_first_not_of('0', 16) != std::string::npos;
            const bool odd = (digits[14] - '0') % 2 == 1;
            digits.resize(15);
            if (next > '5' || (next == '5' && (beyond || odd))) {
                int i = 14;
                for (; i >= 0 && digits[static_cast<std::size_t>(i)] == '9'; --i) {
                    digits[static_cast<std::size_t>(i)] = '0';
                }
                if (i < 0) {
                    digits.insert(digits.begin(), '1');
                    digits.pop_back();
                    ++point;
                } else {
                    ++digits[static_cast<std::size_t>(i)];
                }
            }
        }
        digits.erase(digits.find_last_not_of('0') + 1);
        const int decimal_exponent = point - 1;
        if (decimal_exponent < -4 || decimal_exponent >= 15) {
            text += digits.substr(0, 1);
            if (digits.size() > 1) {
                text += '.';
                text += digits.substr(1);
            }
            const int size = std::abs(decimal_exponent);
            text += decimal_exponent < 0 ? "e-" : "e+";
            if (size < 10) {
                text += '0';
            }
            text += std::to_string(size);
        } else if (point <= 0) {
            text += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
        } else if (point >= static_cast<int>(digits.size())) {
            text += digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
        } else {
            text += digits.substr(0, static_cast<std::size_t>(point)) + '.' +
                    digits.substr(static_cast<std::size_t>(point));
        }
    }
    const std::size_t written = std::min(text.size(), static_cast<std::size_t>(last - first));
    std::memcpy(first, text.data(), written);
    return first + written;
}

}  // namespace float_chars
