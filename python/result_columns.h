#pragma once

#include "text_cells.h"

#include <nlohmann/json.hpp>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace spherion::python {

// The results of many runs as columns, one row per case: every number and text of the batch
// run's JSON result at its own place. The arrays are made first, with the GIL; threads then
// fill distinct rows without it, the numbers straight into NumPy's memory.
class ResultColumns {
public:
  // Columns in the layout of the tool's result, for this many cases. Needs the GIL.
  explicit ResultColumns(std::size_t rows);

  // Fills a row from one run's result; std::logic_error when it does not fit the layout. A
  // point the run did not reach (no collision) is NaN.
  void fill(std::size_t row, const nlohmann::ordered_json& result);
  // A case that did not run: NaN, -1 and empty texts.
  void leaveEmpty(std::size_t row);

  // The columns in the result's nesting and order: a number or text per case is an array of
  // one dimension, an array per case one of two. Needs the GIL.
  pybind11::dict toNumpy() const;

private:
  enum class Kind { Float, Int, Text };
  struct Column {
    std::vector<std::string> path; // keys from the top
    Kind kind = Kind::Float;
    std::size_t width = 0; // 0: a single value per case
    pybind11::array numbers;
    double* floats = nullptr;
    std::int64_t* ints = nullptr;
    std::unique_ptr<TextCells> texts;
  };
  void addColumns(const nlohmann::ordered_json& layout, std::vector<std::string>& path);
  void fillFrom(const nlohmann::ordered_json& object, std::size_t row, std::size_t& next);
  static void store(Column& column, std::size_t at, const nlohmann::ordered_json& value);
  static void clear(Column& column, std::size_t at);
  std::vector<pybind11::ssize_t> shapeOf(const Column& column) const;

  std::size_t rows_;
  std::vector<Column> columns_;
};

} // namespace spherion::python
