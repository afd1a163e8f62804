/*
 * Turns batch results into NumPy columns, one column per value the tool's report prints and one
 * row per case. The constructor walks a sample report through Layout to record each value's key
 * path, its kind (float, int or text) and its width. RowFill later walks a real case's report in
 * the same order and writes cells at that case's row, and leaveEmpty marks a case that did not
 * run. toNumpy nests the columns into dicts along their paths.
 */
#include "result_columns.h"

#include "sim_state.h"

#include <limits>
#include <stdexcept>
#include <type_traits>

namespace spherion::python {

namespace py = pybind11;
using batch::ReportValue;

namespace {

// Joins a path with dots for error messages, so {"status", "txtET"} gives "status.txtET".
std::string joined(const std::vector<std::string>& path)
{
  std::string text;
  for (const std::string& key : path)
    text += (text.empty() ? "" : ".") + key;
  return text;
}

// The kind of a value's cells; a value neither whole nor text is a number (or null).
template <class T>
constexpr bool isInt =
    std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::span<const std::int64_t>>;
template <class T>
constexpr bool isText =
    std::is_same_v<T, std::string_view> || std::is_same_v<T, std::span<const std::string>>;
template <class T>
constexpr bool isRow = std::is_same_v<T, std::span<const double>> ||
                       std::is_same_v<T, std::span<const std::int64_t>> ||
                       std::is_same_v<T, std::span<const std::string>>;

// How many cells a value has in a row: 0 for a single value.
template <class T>
std::size_t widthOf(const T& value)
{
  // A span is a row of cells, so a three-component position gives width 3. A scalar number or a
  // single text gives 0.
  if constexpr (isRow<T>)
    return value.size();
  else
    return 0;
}

} // namespace

// Reads the columns off a result of every kind the tool prints, its contact points included:
// the layout comes from the tool's own report rather than being listed a second time.
class ResultColumns::Layout final : public batch::ReportVisitor {
public:
  explicit Layout(ResultColumns& columns) : columns_(columns) {}
  // path_ is a stack of the keys entered, so a value reached under key "k" gets the column path
  // {"k", its own key}.
  void enter(std::string_view key) override { path_.emplace_back(key); }
  void leave() override { path_.pop_back(); }
  void value(std::string_view key, const ReportValue& sample) override
  {
    path_.emplace_back(key);
    columns_.addColumn(path_, sample);
    path_.pop_back();
  }

private:
  ResultColumns& columns_;
  std::vector<std::string> path_;
};

// The sample outcome ends in a collision so that the report includes the contact points. The
// default SimState and ConfigValues only supply shapes, since addColumn keeps only each value's
// kind and width.
ResultColumns::ResultColumns(std::size_t rows) : rows_(rows)
{
  BatchOutcome collided;
  collided.end = BatchEnd::Collision;
  Layout layout(*this);
  batch::visitReport(SimState{}, collided, ConfigValues{}, layout);
}

// With 5 rows, a width-3 column has shape (5, 3) and a width-0 column has shape (5,).
std::vector<py::ssize_t> ResultColumns::shapeOf(const Column& column) const
{
  std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(rows_)};
  if (column.width > 0)
    shape.push_back(static_cast<py::ssize_t>(column.width));
  return shape;
}

void ResultColumns::addColumn(const std::vector<std::string>& path, const ReportValue& sample)
{
  Column column;
  column.path = path;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        column.width = widthOf(v);
        column.kind = isText<T> ? Kind::Text : isInt<T> ? Kind::Int : Kind::Float;
        // A null sample has no kind or width to take, so the layout refuses it.
        if constexpr (std::is_same_v<T, std::nullptr_t>)
          throw std::logic_error("no column for the result's " + joined(path));
      },
      sample);
  // Left as NumPy's empty() leaves them: every row is written, by a RowFill or leaveEmpty().
  switch (column.kind) {
  case Kind::Text:
    // Texts are kept in a TextCells buffer of rows × max(width, 1) cells and become a NumPy array
    // only in toNumpy.
    column.texts = std::make_unique<TextCells>(rows_ * std::max<std::size_t>(column.width, 1));
    break;
  case Kind::Float:
    column.numbers = py::array_t<double>(shapeOf(column));
    column.floats = static_cast<double*>(column.numbers.mutable_data());
    break;
  case Kind::Int:
    column.numbers = py::array_t<std::int64_t>(shapeOf(column));
    column.ints = static_cast<std::int64_t*>(column.numbers.mutable_data());
    break;
  }
  columns_.push_back(std::move(column));
}

void ResultColumns::RowFill::value(std::string_view key, const ReportValue& value)
{
  // A case's coefficients are the caller's own arrays, and an elastic case has none: no
  // column repeats them.
  if (key == "restitution" || key == "wallRestitution")
    return;
  std::vector<Column>& columns = columns_.columns_;
  // Values are matched to columns by order, and only the last key of the path is checked. A value
  // past the last column or out of place is a logic_error.
  if (next_ == columns.size() || columns[next_].path.back() != key)
    throw std::logic_error("a result's " + std::string(key) + " is not where the layout has it");
  Column& column = columns[next_++];
  std::visit([&](const auto& v) { fillCells(column, v); }, value);
}

template <class T>
void ResultColumns::RowFill::fillCells(Column& column, const T& value) const
{
  // Cells are stored row-major. With width 3, row 2 starts at cell 6; a scalar uses one cell per
  // row, so row 2 is cell 2.
  const std::size_t cells = std::max<std::size_t>(column.width, 1);
  const std::size_t first = row_ * cells;
  if constexpr (std::is_same_v<T, std::nullptr_t>) {
    // Only a point may be missing.
    if (column.kind != Kind::Float || column.width == 0)
      throw std::logic_error("a result's " + joined(column.path) + " is null");
    for (std::size_t k = 0; k < cells; ++k)
      clear(column, first + k);
  } else {
    const Kind kind = isText<T> ? Kind::Text : isInt<T> ? Kind::Int : Kind::Float;
    if (kind != column.kind || widthOf(value) != column.width)
      throw std::logic_error("a result's " + joined(column.path) + " has another shape");
    if constexpr (isRow<T>) {
      for (std::size_t k = 0; k < cells; ++k)
        put(column, first + k, value[k]);
    } else {
      put(column, first, value);
    }
  }
}

// Called after a case's report has been walked, so a report that stops early throws instead of
// leaving cells unwritten.
void ResultColumns::RowFill::finish() const
{
  if (next_ != columns_.columns_.size())
    throw std::logic_error("a result lacks " + joined(columns_.columns_[next_].path));
}

// Fills the given row of every column with the empty marks from clear: NaN, -1 or an empty text.
void ResultColumns::leaveEmpty(std::size_t row)
{
  for (Column& column : columns_) {
    const std::size_t cells = std::max<std::size_t>(column.width, 1);
    for (std::size_t k = 0; k < cells; ++k)
      clear(column, row * cells + k);
  }
}

void ResultColumns::put(Column& column, std::size_t at, double value)
{
  column.floats[at] = value;
}

void ResultColumns::put(Column& column, std::size_t at, std::int64_t value)
{
  column.ints[at] = value;
}

void ResultColumns::put(Column& column, std::size_t at, std::string_view value)
{
  column.texts->set(at, value);
}

void ResultColumns::clear(Column& column, std::size_t at)
{
  switch (column.kind) {
  case Kind::Float: column.floats[at] = std::numeric_limits<double>::quiet_NaN(); break;
  case Kind::Int: column.ints[at] = -1; break;
  case Kind::Text: column.texts->set(at, {}); break;
  }
}

py::dict ResultColumns::toNumpy() const
{
  py::dict top;
  for (const Column& column : columns_) {
    // Copies of a py::dict share the same Python object, so inserting through place fills top.
    // Each missing level of the path is created as a new dict.
    py::dict place = top;
    for (std::size_t k = 0; k + 1 < column.path.size(); ++k) {
      const py::str key(column.path[k]);
      if (!place.contains(key))
        place[key] = py::dict();
      place = place[key].cast<py::dict>();
    }
    place[py::str(column.path.back())] = column.kind == Kind::Text
                                             ? column.texts->toNumpy(shapeOf(column))
                                             : py::object(column.numbers);
  }
  return top;
}

} // namespace spherion::python
