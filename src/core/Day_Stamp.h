#pragma once

#include <cstdint>
#include <ctime>

// Day stamps (years since 1900, day of the year) and calendar dates (full year,
// month 1-12, day 1-31), both in local time through the engine's clock.

struct Day_Stamp
{
    int32_t Year = 0; // years since 1900
    int32_t Yday = 0; // 0-365
};

struct Calendar_Date
{
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
};

std::tm Local_Now();
int64_t Wall_Seconds();
Day_Stamp Today_Stamp();
Calendar_Date Today_Date();

// A new day when either part of today's stamp is greater (so a new year at a lower
// day of the year counts, and so does a later day of an earlier year).
bool Day_Is_New(const Day_Stamp& stored, const Day_Stamp& today);
// Today is later when (year, month, day) compares greater, year first.
bool Date_Is_Later(const Calendar_Date& stored, const Calendar_Date& today);
