/*
 * Logs dictionary XML errors and raises the error for lists of unequal length, keeping both bodies
 * out of the header's templates.
 */
#include "framework/storage/serializable_dictionary.h"

#include "framework/logging/dev_log.h"

void LogDictionaryXmlError(bool isWriting, const std::string& message) {
    DevLog::LogError("", (isWriting ? "[SDIC] Write Exception " : "[SDIC] Read Exception ") + message);
}

void ThrowUnevenDictionaryLists(std::size_t keyCount, std::size_t valueCount) {
    throw RecordError(Format("Key and Value entries do not match {0} keys vs {1}values", keyCount, valueCount));
}
