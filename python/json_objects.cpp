/*
 * Converts a parsed ordered JSON value into Python objects by recursing through objects and
 * arrays. Dicts keep the JSON key order, and integers stay apart from floats.
 */
#include "json_objects.h"

namespace spherion::python {

namespace py = pybind11;

py::object toPython(const nlohmann::ordered_json& value)
{
  using Type = nlohmann::ordered_json::value_t;
  switch (value.type()) {
  case Type::object: {
    py::dict dict;
    for (const auto& [key, item] : value.items())
      dict[py::str(key)] = toPython(item);
    return dict;
  }
  case Type::array: {
    py::list list(value.size());
    for (std::size_t i = 0; i < value.size(); ++i)
      list[i] = toPython(value[i]);
    return list;
  }
  case Type::string: return py::str(value.get_ref<const std::string&>());
  case Type::boolean: return py::bool_(value.get<bool>());
  // Signed and unsigned integers both become Python int, so a value above INT64_MAX keeps its
  // exact magnitude.
  case Type::number_integer: return py::int_(value.get<std::int64_t>());
  case Type::number_unsigned: return py::int_(value.get<std::uint64_t>());
  case Type::number_float: return py::float_(value.get<double>());
  // A null, binary or discarded value becomes None.
  case Type::null:
  case Type::binary:
  case Type::discarded: break;
  }
  return py::none();
}

} // namespace spherion::python
