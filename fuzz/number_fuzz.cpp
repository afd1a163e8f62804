// The numeric reading and the input check on arbitrary text: whatever is accepted must be
// finite, inside the bounds, and lead to a finite set-up. The reading must also agree with
// the standard conversion, bit for bit.
#include "config_texts.h"
#include "motion_setup.h"
#include "number_format.h"
#include "parameter_check.h"
#include "sim_state.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

using namespace spherion;

namespace {

void require(bool condition)
{
  if (!condition)
    std::abort();
}

// A formatted number is digits, a point and exactly the pattern's decimals, and reads back.
void checkFormat(double value, Pattern pattern, std::size_t decimals)
{
  const std::string text = formatNumber(value, pattern);
  const auto point = text.find('.');
  require(point != std::string::npos && point > 0 && text.size() - point - 1 == decimals);
  require(readNumber(text).has_value());
}

bool sameBits(double a, double b)
{
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The reference: blanks (space, tab) trimmed, one sign taken off, and from_chars, which must
// take all the rest. The rest has to start with a digit or a point (no second sign) and hold
// nothing but digits, points, exponent letters and signs: from_chars would also read "inf"
// and "nan", which are no numbers here. In range, the reading is from_chars' value; out of
// range, strtod (in the C locale, which nothing here changes) tells overflow, which is
// refused, from underflow, which reads as zero of the text's sign.
void checkAgainstReference(std::string_view text, std::optional<double> value)
{
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  const bool negative = text.starts_with('-');
  if (text.starts_with('-') || text.starts_with('+'))
    text.remove_prefix(1);
  const bool decimal = !text.empty() && text.find_first_not_of("0123456789.eE+-") == text.npos &&
                       text.find_first_of("0123456789.") == 0;
  double reference = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, reference, std::chars_format::general);
  const bool read = ec == std::errc{} || ec == std::errc::result_out_of_range;
  if (!decimal || !read || ptr != end) {
    require(!value);
    return;
  }
  if (ec == std::errc{}) {
    require(value && sameBits(*value, negative ? -reference : reference));
    return;
  }
  const std::string copy(text);
  if (std::isinf(std::strtod(copy.c_str(), nullptr))) {
    require(!value);
    return;
  }
  require(value && *value == 0 && std::signbit(*value) == negative);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const auto read = readNumber(input);
  checkAgainstReference(input, read);
  if (const auto value = read) {
    require(std::isfinite(*value));
    checkFormat(*value, Pattern::OneDecimal, 1);
    checkFormat(*value, Pattern::ThreeDecimals, 3);
    checkFormat(*value, Pattern::FiveDecimals, 5);
  }

  // The same bytes as the ten fields of the check, split at '|'.
  ParameterTexts texts;
  std::string* fields[] = {&texts.massA,   &texts.massB,   &texts.speedA,  &texts.speedB,
                           &texts.dirA[0], &texts.dirA[1], &texts.dirA[2], &texts.dirB[0],
                           &texts.dirB[1], &texts.dirB[2]};
  std::size_t start = 0;
  for (std::string* field : fields) {
    const auto end = input.find('|', start);
    *field =
        std::string(input.substr(start, end == std::string_view::npos ? input.npos : end - start));
    start = end == std::string_view::npos ? input.size() : end + 1;
  }
  SimState s;
  applyStartupConstants(s);
  if (!checkParameters(s, texts)) {
    require(s.a().mass > 0 && s.a().mass <= kMaxMass && s.b().mass > 0 && s.b().mass <= kMaxMass);
    require(s.a().speed >= 0 && s.a().speed <= kMaxSpeed && s.b().speed >= 0 &&
            s.b().speed <= kMaxSpeed);
    setUpMotion(s, nullptr);
    for (const Sphere& sphere : s.spheres) {
      require(std::isfinite(sphere.speed) && std::isfinite(sphere.directionLength));
      for (Axis k : kAxes)
        require(std::isfinite(sphere.direction[k]) && std::isfinite(sphere.velocity[k]));
    }
    require(std::fabs(s.a().directionLength - 1) < 1e-12 &&
            std::fabs(s.b().directionLength - 1) < 1e-12);
    formatConfig(configValuesWithAngles(s));
  }
  return 0;
}
