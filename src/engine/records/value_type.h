// What the readers and writers know of a value once its C++ type is gone. Game code needs only record.h.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Text that is not the record it should be, or a value that cannot be written. The message names the field.
class RecordError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A name that no member of the enumeration has, as in a save from before a member was dropped.
class UnknownNameError : public RecordError {
public:
    using RecordError::RecordError;
};

// Thrown by a list's fill to leave that item out; only a list that can change its length takes it.
struct LeftOutItem {};

class EnumTable;

namespace Records {

class ValueType;

// Writers and the source of a copy hold constant values this way too, and leave them as they are.
struct Value {
    void* address = nullptr;
    const ValueType* type = nullptr;
};

// A call to a lambda that outlives it. Unlike std::function it adds next to nothing to compile.
template <class... Arguments>
class Callback {
public:
    template <class Lambda>
    Callback(const Lambda& lambda)
        : lambda(&lambda), call([](const void* erased, Arguments... arguments) {
              (*static_cast<const Lambda*>(erased))(arguments...);
          }) {}

    void operator()(Arguments... arguments) const { call(lambda, arguments...); }

private:
    const void* lambda;
    void (*call)(const void*, Arguments...);
};

using Visit = Callback<Value>;

enum class Kind { Leaf, Converted, Nullable, List, Dictionary, Record };

class ValueType {
public:
    // What XML calls a value of this type where no field names it.
    virtual std::string Name() const = 0;

    template <class Type>
    const Type& As() const {
        return static_cast<const Type&>(*this);
    }

    const Kind kind;

protected:
    constexpr explicit ValueType(Kind kind) : kind(kind) {}
    ~ValueType() = default;
};

class LeafType : public ValueType {
public:
    enum class Form { Flag, Integer, Real, Text, Enumeration };

    constexpr explicit LeafType(Form form) : ValueType(Kind::Leaf), form(form) {}

    virtual std::string ToText(const void* value) const = 0;
    // Throws for a text that is no such value.
    virtual void FromText(void* value, std::string_view text) const = 0;
    virtual void Assign(void* value, const void* source) const = 0;
    // Null except for an enumeration.
    virtual const EnumTable* Names() const { return nullptr; }

    const Form form;
};

// A type that is stored as another.
class ConvertedType : public ValueType {
public:
    constexpr ConvertedType() : ValueType(Kind::Converted) {}

    virtual void Store(const void* value, Visit look) const = 0;
    virtual void Restore(void* value, Visit fill) const = 0;
};

// An optional or an owning pointer.
class NullableType : public ValueType {
public:
    constexpr NullableType() : ValueType(Kind::Nullable) {}

    virtual const ValueType& Declared() const = 0;
    // With the type that it really has. The address is null when there is nothing.
    virtual Value Content(const void* holder) const = 0;
    // Puts in a new value of the declared type, or of the derived record so named.
    virtual void Create(void* holder, std::string_view derivedName) const = 0;
    virtual void Reset(void* holder) const = 0;
};

class ListType : public ValueType {
public:
    constexpr ListType() : ValueType(Kind::List) {}

    virtual void ForEach(const void* list, Visit look) const = 0;
    // Replaces the items with `count` that are filled in turn, less those whose fill throws LeftOutItem.
    virtual void Rebuild(void* list, std::size_t count, Visit fill) const = 0;
    // Whether its length can change, so that an item may be left out.
    virtual bool CanLeaveOut() const = 0;
};

template <class Member>
struct FieldWithOptions {
    Member& value;
    std::string_view name;
    bool isAttribute = false;
};

template <class Type>
Value Erase(const Type& value);

struct Field {
    template <class Member>
    Field(Member& member) : value(Erase(member)) {}
    template <class Member>
    Field(FieldWithOptions<Member>&& field)
        : value(Erase(field.value)), name(field.name), isAttribute(field.isAttribute) {}

    Field(Field&) = default;
    Field(const Field&) = default;

    Value value;
    std::string_view name;
    bool isAttribute = false;
};

struct FieldList {
    // `declaration` is the source text of the fields, from which they take their names.
    void Add(std::string_view declaration, std::initializer_list<Field> added);

    std::vector<Field> fields;
};

class RecordType : public ValueType {
public:
    constexpr explicit RecordType(Kind kind = Kind::Record) : ValueType(kind) {}

    virtual std::vector<Field> Fields(void* record) const = 0;
    virtual void AfterRead(void* record) const = 0;
    // Whether JSON may give the fields in order without names, as in [1, 2].
    virtual bool IsTuple() const { return false; }
};

class DictionaryType : public RecordType {
public:
    constexpr DictionaryType() : RecordType(Kind::Dictionary) {}

    virtual void ForEach(const void* dictionary, Callback<Value, Value> look) const = 0;
    virtual void Clear(void* dictionary) const = 0;
    // Throws for a key that is already there.
    virtual void Add(void* dictionary, Visit fillKey, Visit fillValue) const = 0;
    // Answers whether the dictionary deals with the error itself, so that the rest of the document goes on.
    virtual bool AbsorbXmlError(const void* dictionary, bool isWriting, const std::string& message) const = 0;
};

// How a record that is held through a pointer to one of its bases is recognised and made again.
struct DerivedRecord {
    const std::type_info* id;
    const std::type_info* baseId;
    const ValueType* type;
    void* (*create)(); // null for an abstract record
    void* (*toBase)(void*);
};

// For DERIVED_RECORD, before main.
void Register(const DerivedRecord& record);
const ValueType& DerivedTypeOf(const std::type_info& id);
// The new record, as a pointer to its base `baseId`.
void* CreateDerived(std::string_view name, const std::type_info& baseId);

// Empty when the content is of the declared type.
std::string DerivedName(const NullableType& type, Value content);

void Copy(Value source, void* target);

} // namespace Records
