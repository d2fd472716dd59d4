/*
 * Changes a wallet's balance and passes each change on to the save, the listeners and analytics.
 * Gain and Spend check the amount first, then update the balance, mark the controller and notify.
 * The display text is not rebuilt there: they only set `dirty`, and HandleUpdate does the work on
 * the next update. Initialize must run first, because the other methods reach the save and the
 * player through `controller`.
 */
#include "game/currencies/currency.h"

#include <limits>

#include "framework/numbers/exponent.h"
#include "game/analytics/game_analytics.h"
#include "game/currencies/currency_controller.h"
#include "game/player/player_controller.h"
#include "game/root/game_controller.h"

template <class T>
void Currency<T>::Initialize(CurrencyController& parent) {
    dirty = true;
    controller = parent;
    parent.GameController().onUpdate.AddLazyListener(this, &Currency::HandleUpdate);
}

template <class T>
bool Currency<T>::Gain(T amount, std::string_view source) {
    if (!IsValid(amount)) return false;
    dirty = true;
    if constexpr (std::integral<T>) {
        // The amount is above zero, so an overflow can only be upwards, and the balance stops at
        // the type's maximum instead of wrapping to a negative number.
        if (__builtin_add_overflow(currentValue, amount, &currentValue)) currentValue = std::numeric_limits<T>::max();
    } else {
        currentValue = currentValue + amount;
    }

    // Marked ahead of the listeners, one of which may save.
    controller->MarkAsDirty();
    onCurrencyGained.Invoke(amount);
    TrackSource(amount, source);
    return true;
}

template <class T>
bool Currency<T>::Spend(T amount, std::string_view sink) {
    // A balance of 50 can spend 50 and end at 0, but 51 is refused, so spending does not take it
    // below zero.
    if (!IsValid(amount) || !CanAfford(amount)) return false;
    dirty = true;
    currentValue = currentValue - amount;
    controller->MarkAsDirty();
    // Runs ahead of the listeners, so they find the spending already tracked. In Gain the
    // listeners come first.
    TrackSink(amount, sink);
    onCurrencySpent.Invoke(amount);
    return true;
}

template <class T>
void Currency<T>::Clear() {
    dirty = true;
    currentValue = T{};
    controller->MarkAsDirty();
}

template <class T>
std::string Currency<T>::ToString() const {
    if constexpr (std::integral<T>) {
        return std::to_string(currentValue);
    } else {
        return currentValue.ValueString();
    }
}

template <class T>
void Currency<T>::HandleUpdate() {
    // The flag is cleared before the listeners run, so a change that one of them makes sets it
    // again and is shown on the next update.
    if (!std::exchange(dirty, false)) return;
    cacheString = ToString();
    onStringUpdate.Invoke(cacheString);
}

// The member definitions live in this file, so a wallet of another value type needs its own line
// here.
template class Currency<int>;
template class Currency<std::int64_t>;
template class Currency<BigValue>;

std::string LongCurrency::ToString(int noFormatBelowXdigits) const {
    return Exponent::GetExponentShort(currentValue, noFormatBelowXdigits);
}

void LongCurrency::TrackSource(const std::int64_t&, std::string_view) {
    ReportBalance();
}

void LongCurrency::TrackSink(const std::int64_t& amount, std::string_view) {
    // Raised before the report, which sends the total spent along with the balance.
    controller->Player().IncreaseCurrencySpent(Type(), amount);
    ReportBalance();
}

void LongCurrency::ReportBalance() const {
    controller->GameAnalytics().Properties().SetCurrency(Type(), currentValue, Spent());
}

std::int64_t MediumCurrency::Spent() const {
    return controller->Player().TotalMCSpent();
}

std::int64_t HardCurrency::Spent() const {
    return controller->Player().TotalHCSpent();
}

void HardCurrency::TrackSink(const std::int64_t& amount, std::string_view sink) {
    controller->GameAnalytics().Events().SendHardCurrencySpentEvent(sink);
    // The base version still has to run, as it raises the spent total and reports the balance.
    LongCurrency::TrackSink(amount, sink);
}
