#pragma once

#include "batch_report.h"
#include "text_cells.h"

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
  struct Column;

public:
  // Columns in the layout of the tool's result, for this many cases. Needs the GIL.
  explicit ResultColumns(std::size_t rows);

  // Fills a row from one run's result as the run hands it over, without the JSON between:
  // std::logic_error when it does not fit the layout. A point the run did not reach (no
  // collision) is NaN.
  class RowFill final : public batch::ReportVisitor {
  public:
    RowFill(ResultColumns& columns, std::size_t row) : columns_(columns), row_(row) {}
    void enter(std::string_view) override {}
    void leave() override {}
    void value(std::string_view key, const batch::ReportValue& value) override;
    // After the result: std::logic_error when it lacked a column.
    void finish() const;

  private:
    template <class T>
    void fillCells(Column& column, const T& value) const;

    ResultColumns& columns_;
    std::size_t row_;
    std::size_t next_ = 0;
  };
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
  class Layout;
  void addColumn(const std::vector<std::string>& path, const batch::ReportValue& sample);
  static void put(Column& column, std::size_t at, double value);
  static void put(Column& column, std::size_t at, std::int64_t value);
  static void put(Column& column, std::size_t at, std::string_view value);
  static void clear(Column& column, std::size_t at);
  std::vector<pybind11::ssize_t> shapeOf(const Column& column) const;

  std::size_t rows_;
  std::vector<Column> columns_;
};

} // namespace spherion::python
