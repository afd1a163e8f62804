#include "result_columns.h"

#include "batch_report.h"
#include "sim_state.h"

#include <pybind11/numpy.h>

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

template <class T>
py::array_t<T> numbers(const std::vector<T>& values, std::size_t rows, std::size_t width)
{
  std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(rows)};
  if (width > 0)
    shape.push_back(static_cast<py::ssize_t>(width));
  py::array_t<T> array(shape);
  std::copy(values.begin(), values.end(), array.mutable_data());
  return array;
}

} // namespace

ResultColumns::ResultColumns(std::size_t rows) : rows_(rows)
{
  std::vector<std::string> path;
  addColumns(resultLayout(), path);
}

void ResultColumns::addColumns(const ResultJson& layout, std::vector<std::string>& path)
{
  for (const auto& [key, value] : layout.items()) {
    path.push_back(key);
    if (value.is_object()) {
      addColumns(value, path);
    } else {
      const ResultJson& sample = value.is_array() ? value.at(0) : value;
      Column column;
      column.path = path;
      column.width = value.is_array() ? value.size() : 0;
      const std::size_t cells = rows_ * std::max<std::size_t>(column.width, 1);
      if (sample.is_string()) {
        column.kind = Kind::Text;
        column.texts.resize(cells);
      } else if (sample.is_number_float()) {
        column.kind = Kind::Float;
        column.floats.assign(cells, std::numeric_limits<double>::quiet_NaN());
      } else if (sample.is_number_integer()) {
        column.kind = Kind::Int;
        column.ints.assign(cells, -1);
      } else {
        throw std::logic_error("no column for the result's " + joined(path));
      }
      columns_.push_back(std::move(column));
    }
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
    if (column.width == 0) {
      store(column, row, value);
    } else if (value.is_array() && value.size() == column.width) {
      for (std::size_t k = 0; k < column.width; ++k)
        store(column, row * column.width + k, value[k]);
    } else if (!(value.is_null() && column.kind == Kind::Float)) {
      // A point the run did not reach (no collision) is null: its row stays NaN.
      throw std::logic_error("a result's " + joined(column.path) + " has another shape");
    }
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
  case Kind::Text: column.texts[at] = value.get<std::string>(); break;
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
    py::object array;
    switch (column.kind) {
    case Kind::Float: array = numbers(column.floats, rows_, column.width); break;
    case Kind::Int: array = numbers(column.ints, rows_, column.width); break;
    case Kind::Text:
      std::vector<std::size_t> shape{rows_};
      if (column.width > 0)
        shape.push_back(column.width);
      array = textArray(column.texts, shape);
      break;
    }
    place[py::str(column.path.back())] = array;
  }
  return top;
}

py::object textArray(const std::vector<std::string>& texts, std::vector<std::size_t> shape)
{
  py::list list(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Every text is the program's own or came from a Python str; invalid bytes would be a
    // fault elsewhere, shown rather than refused.
    PyObject* text =
        PyUnicode_DecodeUTF8(texts[i].data(), static_cast<py::ssize_t>(texts[i].size()), "replace");
    if (!text)
      throw py::error_already_set();
    list[i] = py::reinterpret_steal<py::str>(text);
  }
  const py::module_ numpy = py::module_::import("numpy");
  // An empty list would otherwise come back as floats.
  py::tuple dimensions(shape.size());
  for (std::size_t k = 0; k < shape.size(); ++k)
    dimensions[k] = py::int_(shape[k]);
  return numpy.attr("array")(list, py::arg("dtype") = "str").attr("reshape")(dimensions);
}

} // namespace spherion::python
