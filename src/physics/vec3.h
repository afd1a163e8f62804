#pragma once

#include <array>
#include <cmath>

namespace spherion {

enum class Axis { X, Y, Z };
inline constexpr std::array<Axis, 3> kAxes{Axis::X, Axis::Y, Axis::Z};

constexpr char axisLetter(Axis a)
{
  return a == Axis::X ? 'x' : a == Axis::Y ? 'y' : 'z';
}

// One value per axis, named after it.
template <class T>
struct Xyz {
  T x{}, y{}, z{};

  constexpr T& operator[](Axis a) { return a == Axis::X ? x : a == Axis::Y ? y : z; }
  constexpr const T& operator[](Axis a) const { return a == Axis::X ? x : a == Axis::Y ? y : z; }
  friend constexpr bool operator==(const Xyz&, const Xyz&) = default;
};

using Vec3 = Xyz<double>;

// Component by component, each in the order written; results must not depend on how a
// formula is grouped, so none of these reassociate.
constexpr Vec3 operator+(const Vec3& u, const Vec3& v)
{
  return {u.x + v.x, u.y + v.y, u.z + v.z};
}
constexpr Vec3 operator-(const Vec3& u, const Vec3& v)
{
  return {u.x - v.x, u.y - v.y, u.z - v.z};
}
constexpr Vec3 operator*(const Vec3& v, double f)
{
  return {v.x * f, v.y * f, v.z * f};
}
constexpr Vec3 operator/(const Vec3& v, double d)
{
  return {v.x / d, v.y / d, v.z / d};
}

// (x*x' + y*y') + z*z', summed in that order.
constexpr double dot(const Vec3& u, const Vec3& v)
{
  return (u.x * v.x + u.y * v.y) + u.z * v.z;
}

inline double length(const Vec3& v)
{
  return std::sqrt(dot(v, v));
}

} // namespace spherion
