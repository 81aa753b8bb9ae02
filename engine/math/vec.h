/*
 * Small value types with arithmetic done component by component, and an interpolation that works
 * for each of them. They are plain aggregates taken by value, so no operator changes its operands.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  // Compares exactly, with no tolerance: good for noticing an unchanged value, not for results
  // that may differ by rounding.
  friend bool operator==(Vec2 a, Vec2 b) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vec3 a, Vec3 b) = default;
  Vec2 xy() const { return {x, y}; }
};

// Colour channels from 0 to 1.
struct Color {
  // Opaque white by default, which changes nothing when it multiplies a picture.
  float r = 1, g = 1, b = 1, a = 1;
  // Sums are not clamped: 0.75 + 0.5 gives 1.25, outside the channel range.
  friend Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  friend Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
  friend bool operator==(Color p, Color q) = default;
};

// t is not limited to 0..1: from 0 to 10, a t of 1.5 gives 15.
template <typename T>
T Lerp(T from, T to, float t) {
  return from + (to - from) * t;
}

}  // namespace engine
