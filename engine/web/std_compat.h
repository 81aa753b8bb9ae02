#pragma once

// What the browser build's older C++ library lacks of the standard the engine is written to,
// force-included into every file of that build only (the native build never sees it). Each piece
// does what the standard's does for the uses the engine has, no more; once the toolchain's library
// has a piece, it goes.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <type_traits>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
         is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

namespace ranges {

struct mirumoa_find_fn {
  template <class Range, class T>
  constexpr auto operator()(Range&& range, const T& value) const {
    return std::find(std::begin(range), std::end(range), value);
  }
};
inline constexpr mirumoa_find_fn find{};

struct mirumoa_count_if_fn {
  template <class Range, class Pred>
  constexpr auto operator()(Range&& range, Pred pred) const {
    return std::count_if(std::begin(range), std::end(range), pred);
  }
};
inline constexpr mirumoa_count_if_fn count_if{};

struct mirumoa_equal_fn {
  template <class A, class B, class Pred = std::equal_to<>>
  constexpr bool operator()(A&& a, B&& b, Pred pred = {}) const {
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), pred);
  }
};
inline constexpr mirumoa_equal_fn equal{};

struct mirumoa_partition_point_fn {
  template <class Range, class Pred>
  constexpr auto operator()(Range&& range, Pred pred) const {
    return std::partition_point(std::begin(range), std::end(range), pred);
  }
  template <class It, class Sentinel, class Pred>
  constexpr It operator()(It first, Sentinel last, Pred pred) const {
    return std::partition_point(first, last, pred);
  }
};
inline constexpr mirumoa_partition_point_fn partition_point{};

}  // namespace ranges

namespace mirumoa_compat {

// The length of the longest prefix of [first, last) in from_chars's general floating-point form:
// an optional '-', digits with an optional fraction (or a fraction alone), an optional exponent;
// or "inf", "infinity", "nan". No leading blanks, no '+', no hexadecimal: what strtod takes beyond
// that, from_chars refuses.
inline size_t FloatPrefix(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  auto word = [&](const char* w) {
    const size_t n = strlen(w);
    if (static_cast<size_t>(last - p) < n) return false;
    for (size_t i = 0; i < n; ++i)
      if ((p[i] | 0x20) != w[i]) return false;
    return true;
  };
  if (word("infinity")) return static_cast<size_t>(p + 8 - first);
  if (word("inf") || word("nan")) return static_cast<size_t>(p + 3 - first);
  auto digits = [&] {
    const char* start = p;
    while (p != last && *p >= '0' && *p <= '9') ++p;
    return p != start;
  };
  const bool whole = digits();
  bool fraction = false;
  if (p != last && *p == '.') {
    const char* dot = p++;
    fraction = digits();
    if (!whole && !fraction) p = dot;
  }
  if (!whole && !fraction) return 0;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* e = p++;
    if (p != last && (*p == '+' || *p == '-')) ++p;
    if (!digits()) p = e;
  }
  return static_cast<size_t>(p - first);
}

template <class T>
from_chars_result FromCharsFloat(const char* first, const char* last, T& value) {
  const size_t n = FloatPrefix(first, last);
  if (n == 0) return {first, errc::invalid_argument};
  const string text(first, n);  // strtod needs the end of the number to be the end of the text
  char* end = nullptr;
  errno = 0;
  const long double parsed = strtold(text.c_str(), &end);
  const T narrowed = static_cast<T>(parsed);
  if (errno == ERANGE || (parsed != 0 && narrowed == 0) ||
      (__builtin_isinf(narrowed) && !__builtin_isinf(parsed)))
    return {first + n, errc::result_out_of_range};
  value = narrowed;
  return {first + n, errc{}};
}

}  // namespace mirumoa_compat

#if !defined(__cpp_lib_to_chars) || __cpp_lib_to_chars < 201611L
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return mirumoa_compat::FromCharsFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return mirumoa_compat::FromCharsFloat(first, last, value);
}
#endif

}  // namespace std
