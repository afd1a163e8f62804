/*
 * Keeps many short texts in fixed slots of kSlot bytes, with a one-byte length per cell. A longer
 * text goes into a map behind a mutex, and its length byte is set to kAside. toNumpy measures
 * every text in code points, then writes UCS4 into a zeroed NumPy str array as wide as the longest
 * text.
 */
#include "text_cells.h"

#include <pybind11/numpy.h>

#include <algorithm>
#include <cstring>

namespace spherion::python {

namespace py = pybind11;

TextCells::TextCells(std::size_t cells)
    : cells_(cells), lengths_(cells, 0), slots_(new char[cells * kSlot])
{}

void TextCells::set(std::size_t cell, std::string_view text)
{
  // A slotted length is at most 23, so it can never equal kAside.
  if (text.size() <= kSlot) {
    // An empty view may have no data at all, which memcpy must not be given.
    if (!text.empty())
      std::memcpy(&slots_[cell * kSlot], text.data(), text.size());
    lengths_[cell] = static_cast<std::uint8_t>(text.size());
    return;
  }
  // Inserting into the map can rehash it, so a lock is taken even for distinct cells.
  const std::lock_guard lock(asideMutex_);
  aside_[cell] = std::string(text);
  lengths_[cell] = kAside;
}

std::string_view TextCells::text(std::size_t cell) const
{
  if (lengths_[cell] != kAside)
    return {&slots_[cell * kSlot], lengths_[cell]};
  return aside_.at(cell);
}

py::object TextCells::toNumpy(const std::vector<py::ssize_t>& shape) const
{
  // Most texts are ASCII, one code point a byte; the others are decoded by Python, with
  // bytes that are not UTF-8 shown replaced rather than refused.
  std::unordered_map<std::size_t, py::object> decoded;
  // Starting at 1 keeps the dtype from being zero wide when every text is empty.
  py::ssize_t width = 1;
  for (std::size_t cell = 0; cell < cells_; ++cell) {
    const std::string_view t = text(cell);
    py::ssize_t length = static_cast<py::ssize_t>(t.size());
    // Any byte with the high bit set is not ASCII, so the text is decoded to count its code
    // points: "é" is two bytes but one code point.
    if (std::any_of(t.begin(), t.end(), [](char c) { return (c & 0x80) != 0; })) {
      PyObject* object = PyUnicode_DecodeUTF8(t.data(), length, "replace");
      if (!object)
        throw py::error_already_set();
      length = PyUnicode_GET_LENGTH(object);
      decoded.emplace(cell, py::reinterpret_steal<py::object>(object));
    }
    width = std::max(width, length);
  }
  const py::module_ numpy = py::module_::import("numpy");
  py::tuple dimensions(shape.size());
  for (std::size_t k = 0; k < shape.size(); ++k)
    dimensions[k] = py::int_(shape[k]);
  // A zeroed array pads shorter texts with NUL, which NumPy drops when it reads a str.
  py::array array = numpy.attr("zeros")(dimensions, "<U" + std::to_string(width));
  auto* out = static_cast<Py_UCS4*>(array.mutable_data());
  for (std::size_t cell = 0; cell < cells_; ++cell) {
    // The cell's place assumes C order, with the shape holding exactly cells_ elements.
    Py_UCS4* place = out + cell * static_cast<std::size_t>(width);
    if (const auto found = decoded.find(cell); found != decoded.end()) {
      // With copy_null 0, no terminator is written, because the array's zeros already end the
      // text.
      if (!PyUnicode_AsUCS4(found->second.ptr(), place, width, 0))
        throw py::error_already_set();
      continue;
    }
    const std::string_view t = text(cell);
    // An ASCII byte is its own code point.
    std::transform(t.begin(), t.end(), place, [](char c) { return static_cast<Py_UCS4>(c); });
  }
  return array;
}

} // namespace spherion::python
