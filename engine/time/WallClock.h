#pragma once

#include <cstdint>
#include <memory>

namespace sniper::engine {

// Calendar fields of a moment, read without any further time-zone conversion.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int dayOfWeek = 4;  // 0 = Sunday; 1970-01-01 was a Thursday
};

// The wall clock port: dates and day boundaries come only from here, so tests can set the time.
class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::int64_t UnixMilliseconds() const = 0;
  // Local offset from UTC at the given moment, in seconds (east positive).
  virtual std::int32_t UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;

  std::int64_t UnixSeconds() const;
  double UnixSecondsPrecise() const;
  // Unix time plus the local offset: local wall-clock seconds counted as if they were UTC.
  std::int64_t LocalEpochSeconds() const;
  double LocalEpochSecondsPrecise() const;
  DateTime UtcNow() const;
  DateTime LocalNow() const;

  // Calendar fields of epoch seconds, taken as they are (no offset applied).
  static DateTime FromEpochSeconds(std::int64_t epochSeconds, int millisecond = 0);
  // Epoch seconds of calendar fields, taken as they are.
  static std::int64_t ToEpochSeconds(const DateTime& dateTime);
  // UTC milliseconds of the given hour (e.g. 05:00) local time on the local date of the given moment.
  std::int64_t LocalDateAtHourUtcMs(std::int64_t unixSeconds, int hour) const;
};

// Reads the operating system's clock and time zone (TZ honoured).
class SystemWallClock final : public WallClock {
 public:
  std::int64_t UnixMilliseconds() const override;
  std::int32_t UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

// A clock that only moves when told: for tests and replays.
class FixedWallClock final : public WallClock {
 public:
  explicit FixedWallClock(std::int64_t unixMilliseconds = 1'700'000'000'000, std::int32_t offsetSeconds = 0)
      : m_UnixMs(unixMilliseconds), m_OffsetSeconds(offsetSeconds) {}
  std::int64_t UnixMilliseconds() const override { return m_UnixMs; }
  std::int32_t UtcOffsetSeconds(std::int64_t) const override { return m_OffsetSeconds; }
  void Set(std::int64_t unixMilliseconds) { m_UnixMs = unixMilliseconds; }
  void AdvanceMs(std::int64_t ms) { m_UnixMs += ms; }
  void SetOffsetSeconds(std::int32_t offset) { m_OffsetSeconds = offset; }

 private:
  std::int64_t m_UnixMs;
  std::int32_t m_OffsetSeconds;
};

}  // namespace sniper::engine
