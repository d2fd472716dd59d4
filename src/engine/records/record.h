// A record lists its stored fields once, in its public section. That list serves XML (xml.h), JSON (json.h), the
// authored data files (data_file.h) and DeepCopy.
//
//     struct Offer : OfferDefinition {
//         int price = 200;
//         std::vector<Reward> rewards;
//         DERIVED_RECORD(Offer, OfferDefinition, price, rewards);
//     };
//
// A field is a bool, number, std::string, named enumeration, DateTime, TimeSpan, Color, GLM vector or another record;
// or a vector, array, set, map, OrderedDictionary, optional, unique_ptr or shared_ptr of those. A pointer to a base
// with a virtual destructor keeps its derived record. A dictionary with a field list has those fields after its items
// in XML.
//
// A record may have `void AfterRead()`, to derive values or to throw at ones that make no sense; the error then names
// the place. A type that is stored as another, such as a reference kept as a name, has in place of a field list:
//
//     std::string ToStored() const;
//     void FromStored(std::string stored);
//
// The list is a template, so it costs nothing to compile except where the record is read, written or copied.
#pragma once

#include "engine/records/named_enum.h"
#include "engine/records/ordered_dictionary.h"
#include "engine/records/type_of.h"

#define RECORD(Type, ...)                      \
    template <class List>                      \
    void ListFields(List& list) {              \
        list.Add(#__VA_ARGS__, {__VA_ARGS__}); \
    }                                          \
    static constexpr std::string_view recordName = #Type

// The fields of `Base` come first.
#define DERIVED_RECORD(Type, Base, ...)                                             \
    template <class List>                                                           \
    void ListFields(List& list) {                                                   \
        Base::ListFields(list);                                                     \
        list.Add(#__VA_ARGS__, {__VA_ARGS__});                                      \
    }                                                                               \
    static inline const bool isRegistered = Records::RegisterDerived<Type, Base>(); \
    static constexpr std::string_view recordName = #Type

// In a field list: XML holds this field as an attribute.
template <class Value>
Records::FieldWithOptions<Value> AsAttribute(Value& field) {
    return {.value = field, .isAttribute = true};
}

// In a field list: the field is stored under a name other than its own.
template <class Value>
Records::FieldWithOptions<Value> StoredAs(std::string_view name, Value& field) {
    return {.value = field, .name = name};
}

// A copy that shares nothing with the value. Members outside the field lists are left at their defaults.
template <class Value>
Value DeepCopy(const Value& value) {
    Value copy{};
    Records::Copy(Records::Erase(value), &copy);
    return copy;
}
