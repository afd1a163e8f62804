/*
 * Turns a Python dict of arrays into the JSON values that sweep lines would hold, one object per
 * case. Each key is matched against the fixed field table, made an array with numpy.asarray and
 * turned into Python lists, with or without a case axis. CaseCount makes all per-case arrays agree
 * on one count. Every value is converted to JSON here, under the GIL, so that SweepCases::row can
 * later build a case from plain JSON on worker threads. A field given without a case axis is
 * stored once and used for every row, and "id" is kept as the NumPy array itself.
 */
#include "sweep_cases.h"

#include <pybind11/numpy.h>

#include <cmath>
#include <optional>
#include <string>

namespace spherion::python {

namespace py = pybind11;
using CaseJson = nlohmann::json;

namespace {

// A key a sweep accepts: triple fields take three values per case, and centre fields are dropped
// from a case whose three values are all NaN.
struct Field {
  const char* key;
  bool triple; // three values per case (x, y, z)
  bool centre; // numbers; a row of NaN leaves the key out
};

// Only fieldNamed searches this table; the keys of a row follow the dict's order, not this one.
constexpr Field kFields[] = {
    {"massA", false, false},       {"massB", false, false},
    {"speedA", false, false},      {"speedB", false, false},
    {"dirA", true, false},         {"dirB", true, false},
    {"posA", true, true},          {"posB", true, true},
    {"restitution", false, false}, {"wallRestitution", false, false},
};

std::string shapeText(const py::object& array)
{
  return py::str(array.attr("shape")).cast<std::string>();
}

// A value as the JSON of a sweep line holds it: Python's and NumPy's scalars alike.
CaseJson scalarJson(py::handle item, const std::string& where)
{
  if (item.is_none())
    return nullptr;
  // Checked before the integer test because a Python bool is also an int, and PyLong_Check would
  // store True as 1.
  if (PyBool_Check(item.ptr()))
    return item.cast<bool>();
  if (PyUnicode_Check(item.ptr()))
    return item.cast<std::string>();
  // __index__ admits NumPy integer scalars too, giving a Python int for the overflow checks below;
  // for example numpy.int64(5) becomes 5.
  if (PyLong_Check(item.ptr()) || py::hasattr(item, "__index__")) {
    const py::int_ whole = py::reinterpret_borrow<py::object>(item).attr("__index__")();
    int overflow = 0;
    const long long value = PyLong_AsLongLongAndOverflow(whole.ptr(), &overflow);
    if (overflow == 0)
      return static_cast<std::int64_t>(value);
    // A positive overflow is above the signed range: 2**63 still fits uint64, while 2**64 fails,
    // its error is cleared and it falls to double. A negative overflow goes straight to double.
    if (overflow > 0) {
      const unsigned long long large = PyLong_AsUnsignedLongLong(whole.ptr());
      if (!PyErr_Occurred())
        return static_cast<std::uint64_t>(large);
      PyErr_Clear();
    }
    // Beyond 64 bits JSON's reader makes a number a double too.
    return whole.cast<double>();
  }
  // Floats and anything with __float__, such as NumPy floating scalars, are stored as double.
  if (PyFloat_Check(item.ptr()) || py::hasattr(item, "__float__"))
    return py::float_(py::reinterpret_borrow<py::object>(item)).cast<double>();
  throw py::type_error(where + ": expected a text or a number, got " +
                       py::str(py::type::of(item).attr("__name__")).cast<std::string>());
}

bool isNaN(const CaseJson& value)
{
  return value.is_number_float() && std::isnan(value.get<double>());
}

// One case's value of a field: a scalar, or three of them.
std::optional<CaseJson> caseValue(const Field& field, py::handle item, const std::string& where)
{
  if (!field.triple)
    return scalarJson(item, where);
  // fieldValues has already checked that the last axis is 3, so tolist gives a list of three here.
  const py::list three = py::reinterpret_borrow<py::list>(item);
  CaseJson value = CaseJson::array();
  for (std::size_t k = 0; k < 3; ++k)
    value.push_back(scalarJson(three[k], where));
  // For centres, all three NaN gives nullopt, which makes row() leave the key out; one or two NaN
  // are refused.
  if (field.centre) {
    const auto nans = std::count_if(value.begin(), value.end(), isNaN);
    if (nans == 3)
      return std::nullopt;
    if (nans > 0)
      throw py::value_error(where + ": NaN for some coordinates of a centre; all three NaN " +
                            "leave the sphere where the program places it");
  }
  return value;
}

struct FieldValues {
  const Field* field = nullptr;
  py::list values;   // one per case, or a single one for every case
  bool each = false; // one per case
};

// "id" never reaches this search, because sweepCases handles it first; that is why the message can
// list it among the fields.
const Field& fieldNamed(const std::string& key)
{
  for (const Field& field : kFields)
    if (key == field.key)
      return field;
  throw py::value_error("no sweep field " + key + "; the fields are massA, massB, speedA, " +
                        "speedB, dirA, dirB, posA, posB, restitution, wallRestitution and id");
}

// A field's array as Python values, with or without the case axis.
FieldValues fieldValues(const Field& field, const py::object& array)
{
  const py::module_ numpy = py::module_::import("numpy");
  const auto ndim = array.attr("ndim").cast<std::size_t>();
  const std::size_t inner = field.triple ? 1 : 0;
  const py::tuple shape = array.attr("shape");
  // A triple field with ndim 0 fails the first test, so shape[ndim - 1] is read only when there is
  // an axis. For example, posA of shape (5, 3) is five cases, (3,) is one for all, and (5, 2) is
  // refused.
  if ((ndim != inner && ndim != inner + 1) || (field.triple && shape[ndim - 1].cast<int>() != 3))
    throw py::value_error(std::string(field.key) + ": expected " +
                          (field.triple ? "three values" : "one value") +
                          " per case or for all cases, got shape " + shapeText(array));
  FieldValues values;
  values.field = &field;
  values.each = ndim == inner + 1;
  // expand_dims gives a single value a leading axis, so 2.5 becomes [2.5] and is indexed the same
  // way as a per-case list.
  values.values = values.each ? py::list(array.attr("tolist")())
                              : py::list(numpy.attr("expand_dims")(array, 0).attr("tolist")());
  return values;
}

// How many cases the arrays with a case axis hold; they must agree.
class CaseCount {
public:
  // The first per-case key sets the count, and a later mismatch names both keys: massA with 4
  // cases, then dirA with 3, gives "dirA has 3 cases, massA 4".
  void add(std::size_t n, const std::string& key)
  {
    if (count_ && *count_ != n)
      throw py::value_error(key + " has " + std::to_string(n) + " cases, " + from_ + " " +
                            std::to_string(*count_));
    count_ = n;
    from_ = key;
  }
  std::size_t get() const
  {
    // Values given only for all cases never set the count, so they alone are refused.
    if (!count_)
      throw py::value_error("no array gives one value per case: nothing to sweep");
    return *count_;
  }

private:
  std::optional<std::size_t> count_;
  std::string from_;
};

} // namespace

CaseJson SweepCases::row(std::size_t index) const
{
  CaseJson value = CaseJson::object();
  for (const Field& field : fields) {
    // A list of one means a value for every case; with a single case, a per-case list is also one
    // long and gives the same result.
    const auto& given = field.values[field.values.size() == 1 ? 0 : index];
    // nullopt is a centre left to the program, so the key is omitted.
    if (given)
      value[field.key] = *given;
  }
  return value;
}

SweepCases sweepCases(const py::dict& arrays)
{
  const py::module_ numpy = py::module_::import("numpy");
  std::vector<FieldValues> given;
  CaseCount count;
  SweepCases cases;
  for (const auto& [name, value] : arrays) {
    const std::string key = py::str(name).cast<std::string>();
    const py::object array = numpy.attr("asarray")(value);
    // The ids are neither checked nor converted, only counted as a case axis and returned as
    // given.
    if (key == "id") {
      if (array.attr("ndim").cast<int>() != 1)
        throw py::value_error("id: expected one value per case, got shape " + shapeText(array));
      count.add(py::len(array), key);
      cases.ids = array;
      continue;
    }
    // An unknown key throws here, before its values are looked at.
    given.push_back(fieldValues(fieldNamed(key), array));
    if (given.back().each)
      count.add(py::len(given.back().values), key);
  }
  // Conversion waits until the count is known, so that single values can be expanded to n = 1
  // below.
  cases.count = count.get();
  for (const FieldValues& values : given) {
    SweepCases::Field field{values.field->key, {}};
    const std::size_t n = values.each ? cases.count : 1;
    field.values.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
      field.values.push_back(
          caseValue(*values.field, values.values[i],
                    values.each ? field.key + "[" + std::to_string(i) + "]" : field.key));
    cases.fields.push_back(std::move(field));
  }
  if (!cases.ids)
    cases.ids = numpy.attr("arange")(1, cases.count + 1);
  return cases;
}

} // namespace spherion::python
