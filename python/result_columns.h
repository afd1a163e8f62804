#pragma once

#include <nlohmann/json.hpp>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>
#include <vector>

namespace spherion::python {

// The results of many runs as columns, one row per case: every number and text of the batch
// run's JSON result at its own place. Rows are filled without Python, each by one thread at
// a time, and made NumPy arrays at the end.
class ResultColumns {
public:
  // Columns in the layout of the tool's result, for this many cases. Rows not filled keep
  // NaN, -1 or an empty text.
  explicit ResultColumns(std::size_t rows);

  // Fills a row from one run's result; std::logic_error when it does not fit the layout.
  void fill(std::size_t row, const nlohmann::ordered_json& result);

  // The columns in the result's nesting and order: a number or text per case is an array of
  // one dimension, an array per case one of two. Needs the GIL.
  pybind11::dict toNumpy() const;

private:
  enum class Kind { Float, Int, Text };
  struct Column {
    std::vector<std::string> path; // keys from the top
    Kind kind = Kind::Float;
    std::size_t width = 0; // 0: a single value per case
    std::vector<double> floats;
    std::vector<std::int64_t> ints;
    std::vector<std::string> texts;
  };
  void addColumns(const nlohmann::ordered_json& layout, std::vector<std::string>& path);
  void fillFrom(const nlohmann::ordered_json& object, std::size_t row, std::size_t& next);
  static void store(Column& column, std::size_t at, const nlohmann::ordered_json& value);

  std::size_t rows_;
  std::vector<Column> columns_;
};

// Texts as a NumPy array of str in the given shape. Needs the GIL.
pybind11::object textArray(const std::vector<std::string>& texts, std::vector<std::size_t> shape);

} // namespace spherion::python
