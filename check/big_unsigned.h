// An unsigned integer of any size: just the arithmetic the exact conversions of float_chars.cpp
// need.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace float_chars {

// In 32-bit limbs from the lowest, without zero limbs on top.
class BigUnsigned {
  public:
    // Takes the low 32 bits first, so 2^32 + 5 becomes limbs {5, 1}; 0 leaves no limbs at all,
    // which is how zero is kept.
    explicit BigUnsigned(std::uint64_t n = 0) {
        for (; n != 0; n >>= 32) {
            limbs_.push_back(static_cast<std::uint32_t>(n));
        }
    }

    bool IsZero() const { return limbs_.empty(); }

    // Counts bits up to the top limb's highest set bit: limbs {5, 1} give 64 - 31 = 33.
    int BitLength() const {
        return limbs_.empty()
                   ? 0
                   : 32 * static_cast<int>(limbs_.size()) - std::countl_zero(limbs_.back());
    }

    // *this = *this * factor + addend, for a factor other than 0.
    void MulAdd(std::uint32_t factor, std::uint32_t addend) {
        // The addend enters as the first carry; t never exceeds 2^64 - 1, so the carry out always
        // fits 32 bits and at most one limb is added.
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t t = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    // *this = *this * 10^n.
    void MulPow10(long long n) {
        // 10^9 is the largest power of ten that fits a 32-bit factor, so nine decimal places go
        // per pass.
        for (; n >= 9; n -= 9) {
            MulAdd(1'000'000'000, 0);
        }
        for (; n > 0; --n) {
            MulAdd(10, 0);
        }
    }

    // *this /= divisor; returns the remainder.
    std::uint32_t DivSmall(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        // Long division from the top limb down; the remainder stays below the divisor, so shifting
        // it up 32 bits and adding a limb fits 64 bits.
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t t = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(t / divisor);
            remainder = t % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    void ShiftLeft(int bits) {
        if (IsZero() || bits <= 0) {
            return;
        }
        // The shift within limbs is done first, skipped when it is 0 because a 32-bit shift of a
        // limb is undefined; whole limbs are then inserted as zeros at the bottom.
        const int part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) {
                limbs_.push_back(carry);
            }
        }
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
    }

    void ShiftRightOne() {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            // Each limb takes the lowest bit of the limb above as its new top bit.
            const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << 31 : 0;
            limbs_[i] = (limbs_[i] >> 1) | high;
        }
        Trim();
    }

    bool operator<(const BigUnsigned& other) const {
        // Comparing sizes first is valid only because no zero limbs sit on top.
        if (limbs_.size() != other.limbs_.size()) {
            return limbs_.size() < other.limbs_.size();
        }
        return std::lexicographical_compare(limbs_.rbegin(), limbs_.rend(), other.limbs_.rbegin(),
                                            other.limbs_.rend());
    }

    // *this -= other, which is not larger.
    void Subtract(const BigUnsigned& other) {
        std::uint32_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            // The sum is held in 64 bits because a full limb plus a borrow reaches 2^32.
            const std::uint64_t take =
                std::uint64_t{i < other.limbs_.size() ? other.limbs_[i] : 0} + borrow;
            borrow = limbs_[i] < take ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - take);
        }
        Trim();
    }

    // The decimal digits, the first not 0 ("" for 0).
    std::string Digits() const {
        std::string digits;
        BigUnsigned rest = *this;
        while (!rest.IsZero()) {
            std::uint32_t chunk = rest.DivSmall(1'000'000'000);
            // Only the highest chunk stops early, dropping its leading zeros; lower chunks always
            // give nine digits, so 1,000,000,005 gives "500000000" and then "1", reversed into
            // "1000000005".
            for (int i = 0; i < 9 && !(rest.IsZero() && chunk == 0); ++i) {
                digits.push_back(static_cast<char>('0' + chunk % 10));
                chunk /= 10;
            }
        }
        std::reverse(digits.begin(), digits.end());
        return digits;
    }

  private:
    // Restores the no-zero-limbs-on-top rule that the size comparison and BitLength rely on.
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) {
            limbs_.pop_back();
        }
    }

    std::vector<std::uint32_t> limbs_;
};

}  // namespace float_chars
