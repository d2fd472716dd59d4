// A wallet. It refuses amounts that are not above zero and spending beyond its balance, announces every gain and
// spend, and refreshes its display text at most once a frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/rewards/reward_type.h"
#include "engine/records/record.h"
#include "framework/events/typed_events.h"
#include "framework/numbers/big_value.h"

class CurrencyController;

template <class T>
class Currency : public Object {
public:
    using CurrencyEvent = Event<T>;

    void Initialize(CurrencyController& parent);

    const T& Current() const { return currentValue; }
    bool CanAfford(const T& amount) const { return currentValue >= amount; }

    // The reasons are short texts for analytics. A refused amount answers false and changes nothing.
    bool Gain(T amount, std::string_view source);
    bool Spend(T amount, std::string_view sink);
    virtual void Clear();

    virtual std::string Name() const = 0;
    virtual std::string ToString() const;

    // The text as of the last frame.
    const std::string& CurrentString() const { return cacheString; }

    CurrencyEvent onCurrencyGained;
    CurrencyEvent onCurrencySpent;
    StringEvent onStringUpdate;

    RECORD(Currency, currentValue);

protected:
    virtual void TrackSource(const T& /*amount*/, std::string_view /*source*/) {}
    virtual void TrackSink(const T& /*amount*/, std::string_view /*sink*/) {}

    T currentValue{};
    Ref<CurrencyController> controller;

private:
    static bool IsValid(const T& amount) { return amount > T{}; }
    void HandleUpdate();

    std::string cacheString;
    bool dirty = true;
};

class LongCurrency : public Currency<std::int64_t> {
public:
    virtual RewardType Type() const = 0;

    // All that the player has ever spent from this wallet.
    virtual std::int64_t Spent() const = 0;

    std::string ToString() const override { return ToString(7); }
    std::string ToString(int noFormatBelowXdigits) const;

protected:
    void TrackSource(const std::int64_t& amount, std::string_view source) override;
    void TrackSink(const std::int64_t& amount, std::string_view sink) override;

private:
    void ReportBalance() const;
};

// Coins.
class MediumCurrency final : public LongCurrency {
public:
    std::string Name() const override { return "MediumCurrency"; }
    RewardType Type() const override { return RewardType::Currency_Medium; }
    std::int64_t Spent() const override;
};

// Gems.
class HardCurrency final : public LongCurrency {
public:
    std::string Name() const override { return "HardCurrency"; }
    RewardType Type() const override { return RewardType::Currency_Hard; }
    std::int64_t Spent() const override;

private:
    void TrackSink(const std::int64_t& amount, std::string_view sink) override;
};

class IntCurrency : public Currency<int> {
public:
    std::string Name() const override { return "GenericIntCurrencyTracked"; }
    void Clear() override { currentValue = 0; }
};

class BigValueCurrency : public Currency<BigValue> {
public:
    std::string Name() const override { return "GenericBigValueCurrencyTracked"; }
    void Clear() override { currentValue = 0; }
};
