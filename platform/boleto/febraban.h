#pragma once
// The FEBRABAN collection bar code and its typed line.
//
// Bar code, 44 digits: bank (3), currency (1, "9" for the real), general check digit (1), due-date
// factor (4), value in cents (10), the bank's free field (25).
// Typed line, 47 digits in five fields: bank + currency + free field 1-5 + check digit; free
// field 6-15 + check digit; free field 16-25 + check digit (each digit modulus 10); the general
// check digit; factor + value. Printed as "BBBMC.CCCCD CCCCC.CCCCCD CCCCC.CCCCCD D FFFFVVVVVVVVVV".
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/datetime.h"

namespace korva::boleto {

// The due-date factor: the days since 07/10/1997. The factor reached 9999 on 21/02/2025 and
// started again at 1000 on 22/02/2025, counting on from there and starting at 1000 again every
// 9000 days, so it never passes 9999. A date of 0 (no due date) gives 0; a date before
// 07/10/1997 raises Exception.
int DueDateFactor(TDateTime dueDate);

// The due date a factor stands for, read on `reference`: of the dates that give this factor (it
// repeats every 9000 days), the one from 3000 days before to 5500 days after `reference`, as
// FEBRABAN reads it. 0 for factor 0; Exception for a factor above 9999 or below 0, and for one
// whose dates all fall outside that window.
TDateTime DateFromFactor(int factor, TDateTime reference);

// The value as the bar code writes it: whole cents, rounded half away from zero. Exception when
// negative or above 99.999.999,99 (ten digits of cents).
int64_t ValueInCents(double value);

// The 44-digit bar code: bank (3 digits), currency digit, factor, cents and the 25-digit free
// field, with the general check digit computed and put in position 5.
std::string AssembleBarcode(std::string_view bank, char currency, int factor, int64_t cents,
                            std::string_view freeField);

// The typed line of a 44-digit bar code, as 47 digits without punctuation.
std::string TypedLineDigits(std::string_view barcode);
// The typed line of a 44-digit bar code with the usual dots and blanks.
std::string FormatTypedLine(std::string_view barcode);
// The bar code a 47-digit typed line stands for (its check digits are not checked here).
std::string BarcodeFromTypedLine(std::string_view typedLine47);

}  // namespace korva::boleto
