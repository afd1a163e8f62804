#include "result_columns.h"

#include "batch_report.h"
#include "sim_state.h"

#include <limits>
#include <stdexcept>

namespace spherion::python {

namespace py = pybind11;
using ResultJson = nlohmann::ordered_json;

namespace {

// A result of every kind the tool prints, its contact points included: the layout is read
// from the tool's own report rather than listed a second time.
ResultJson resultLayout()
{
  BatchOutcome collided;
  collided.end = BatchEnd::Collision;
  return batch::reportJson(SimState{}, collided, ConfigValues{});
}

std::string joined(const std::vector<std::string>& path)
{
  std::string text;
  for (const std::string& key : path)
    text += (text.empty() ? "" : ".") + key;
  return text;
}

} // namespace

ResultColumns::ResultColumns(std::size_t rows) : rows_(rows)
{
  std::vector<std::string> path;
  addColumns(resultLayout(), path);
}

std::vector<py::ssize_t> ResultColumns::shapeOf(const Column& column) const
{
  std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(rows_)};
  if (column.width > 0)
    shape.push_back(static_cast<py::ssize_t>(column.width));
  return shape;
}

void ResultColumns::addColumns(const ResultJson& layout, std::vector<std::string>& path)
{
  for (const auto& [key, value] : layout.items()) {
    path.push_back(key);
    if (value.is_object()) {
      addColumns(value, path);
      path.pop_back();
      continue;
    }
    const ResultJson& sample = value.is_array() ? value.at(0) : value;
    Column column;
    column.path = path;
    column.width = value.is_array() ? value.size() : 0;
    // Left as NumPy's empty() leaves them: every row is written, by fill() or leaveEmpty().
    if (sample.is_string()) {
      column.kind = Kind::Text;
      column.texts = std::make_unique<TextCells>(rows_ * std::max<std::size_t>(column.width, 1));
    } else if (sample.is_number_float()) {
      column.kind = Kind::Float;
      column.numbers = py::array_t<double>(shapeOf(column));
      column.floats = static_cast<double*>(column.numbers.mutable_data());
    } else if (sample.is_number_integer()) {
      column.kind = Kind::Int;
      column.numbers = py::array_t<std::int64_t>(shapeOf(column));
      column.ints = static_cast<std::int64_t*>(column.numbers.mutable_data());
    } else {
      throw std::logic_error("no column for the result's " + joined(path));
    }
    columns_.push_back(std::move(column));
    path.pop_back();
  }
}

void ResultColumns::fill(std::size_t row, const ResultJson& result)
{
  std::size_t next = 0;
  fillFrom(result, row, next);
  if (next != columns_.size())
    throw std::logic_error("a result lacks " + joined(columns_[next].path));
}

void ResultColumns::fillFrom(const ResultJson& object, std::size_t row, std::size_t& next)
{
  for (const auto& [key, value] : object.items()) {
    if (value.is_object()) {
      fillFrom(value, row, next);
      continue;
    }
    if (next == columns_.size() || columns_[next].path.back() != key)
      throw std::logic_error("a result's " + key + " is not where the layout has it");
    Column& column = columns_[next++];
    const std::size_t cells = std::max<std::size_t>(column.width, 1);
    if (column.width == 0) {
      store(column, row, value);
    } else if (value.is_array() && value.size() == column.width) {
      for (std::size_t k = 0; k < cells; ++k)
        store(column, row * cells + k, value[k]);
    } else if (value.is_null() && column.kind == Kind::Float) {
      for (std::size_t k = 0; k < cells; ++k)
        clear(column, row * cells + k);
    } else {
      throw std::logic_error("a result's " + joined(column.path) + " has another shape");
    }
  }
}

void ResultColumns::leaveEmpty(std::size_t row)
{
  for (Column& column : columns_) {
    const std::size_t cells = std::max<std::size_t>(column.width, 1);
    for (std::size_t k = 0; k < cells; ++k)
      clear(column, row * cells + k);
  }
}

void ResultColumns::store(Column& column, std::size_t at, const ResultJson& value)
{
  const bool fits = column.kind == Kind::Text    ? value.is_string()
                    : column.kind == Kind::Float ? value.is_number_float()
                                                 : value.is_number_integer();
  if (!fits)
    throw std::logic_error("a result's " + joined(column.path) + " holds " + value.type_name());
  switch (column.kind) {
  case Kind::Float: column.floats[at] = value.get<double>(); break;
  case Kind::Int: column.ints[at] = value.get<std::int64_t>(); break;
  case Kind::Text: column.texts->set(at, value.get_ref<const std::string&>()); break;
  }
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
