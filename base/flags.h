// A set of named bits. The enum gives the names and the width, so a set has the layout of a plain integer.
#pragma once

#include <initializer_list>
#include <type_traits>

template <typename Flag>
class Flags {
public:
    using Word = std::underlying_type_t<Flag>;

    constexpr Flags() = default;
    constexpr Flags(Flag flag) : bits_(static_cast<Word>(flag)) {}
    constexpr Flags(std::initializer_list<Flag> flags) {
        for (const Flag flag : flags) Set(flag);
    }

    // For words that come from a message or a file, and go back to one.
    static constexpr Flags FromBits(Word bits) { return static_cast<Flag>(bits); }
    constexpr Word Bits() const { return bits_; }

    constexpr bool Has(Flag flag) const { return HasAny(flag); }
    constexpr bool HasAny(Flags flags) const { return (bits_ & flags.bits_) != 0; }
    constexpr bool HasAll(Flags flags) const { return (bits_ & flags.bits_) == flags.bits_; }
    constexpr bool IsEmpty() const { return bits_ == 0; }

    constexpr Flags With(Flags flags) const { return FromBits(static_cast<Word>(bits_ | flags.bits_)); }
    constexpr Flags Without(Flags flags) const { return FromBits(static_cast<Word>(bits_ & ~flags.bits_)); }
    constexpr Flags Only(Flags flags) const { return FromBits(static_cast<Word>(bits_ & flags.bits_)); }

    constexpr void Set(Flags flags, bool on = true) { *this = on ? With(flags) : Without(flags); }
    constexpr void Clear(Flags flags) { *this = Without(flags); }
    constexpr void Toggle(Flags flags) { bits_ = static_cast<Word>(bits_ ^ flags.bits_); }

    // Gives the bits of `mask` the values they have in `source`.
    constexpr void Copy(Flags source, Flags mask) { *this = Without(mask).With(source.Only(mask)); }

    constexpr bool operator==(const Flags&) const = default;

private:
    Word bits_ = 0;
};
