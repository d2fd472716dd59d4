// Records as XML, the form of the save: an element named after the type, holding an element or attribute for each
// field. Every failure is a RecordError.
//
// A dictionary with `void OnXmlError(bool isWriting, const std::string& message) const` hears of an error among its
// items in place of the caller: on writing it keeps the items before it, on reading the bad item is left out.
#pragma once

#include "engine/records/record.h"

namespace Records {

std::string WriteXml(Value value);
// With `whole`, see ReadWholeXml.
bool ReadXml(std::string_view text, Value value, bool whole = false, bool namesToo = false);
// The name of the first element, or the empty text when there is none.
std::string XmlRootName(std::string_view text);

} // namespace Records

// UTF-8, indented with tabs, with no declaration.
template <class Value>
std::string ToXml(const Value& value) {
    return Records::WriteXml(Records::Erase(value));
}

// Reads the first element that is named after the type, and answers whether there is one. Missing fields stay as they
// are and unknown ones are skipped. An item of a list or a dictionary that cannot be read is left out, and so is a name
// that an enumeration lacks outside any item, which leaves its field as it was; one error logs all that was left out.
// After a failure the value may be partly changed.
template <class Value>
bool ReadXml(std::string_view text, Value& value) {
    return Records::ReadXml(text, Records::Erase(value));
}

// As ReadXml, but for a stored record that must be read whole: a value or an item that cannot be read throws a
// RecordError, and nothing is logged. A name that an enumeration lacks is still left out, silently, unless `namesToo`.
template <class Value>
bool ReadWholeXml(std::string_view text, Value& value, bool namesToo = false) {
    return Records::ReadXml(text, Records::Erase(value), true, namesToo);
}
