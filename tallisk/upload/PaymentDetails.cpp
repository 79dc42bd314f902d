/*
 * Checks a demand draft payment, builds the payment line that closes the output file, and names
 * the file as it is sent to the server. CheckPayment returns only the first fault it finds: the
 * draft number, then the date, then the amount.
 */
#include "tallisk/upload/PaymentDetails.h"

#include "tallisk/records/NumberText.h"
#include "ui/Text.h"

namespace tallisk {

std::optional<PaymentFault> CheckPayment(const PaymentDetails& payment,
                                         std::string_view totalFeeText) {
  if (ui::TrimWhitespace(payment.ddNumber).empty())
    return PaymentFault{PaymentBox::DDNumber, "Please Enter Demand Draft No"};
  if (ui::TrimWhitespace(payment.ddDate).empty())
    return PaymentFault{PaymentBox::DDDate, "Please Enter Demand Draft Date"};
  // The amount is compared as text, byte for byte and untrimmed, so "100.00" against a total fee
  // of "100" is a fault.
  if (payment.amountPaid != totalFeeText) {
    return PaymentFault{PaymentBox::AmountPaid,
                        "Service Fee payable is Rs. " + std::string(totalFeeText)};
  }
  return std::nullopt;
}

std::string PaymentLine(const PaymentDetails& payment) {
  // The two trimmed fields give exactly two '|' when neither holds one, which is the form the
  // calculator check expects after the data lines.
  return "END|" + ui::TrimWhitespace(payment.ddNumber) + "|" + ui::TrimWhitespace(payment.ddDate);
}

std::string RemoteName(std::string_view memberId, std::chrono::year_month_day date) {
  const unsigned day = static_cast<unsigned>(date.day());
  const unsigned month = static_cast<unsigned>(date.month());
  // Only the month is padded: day 5 and month 3 give "5" and "03", so the name is the member ID,
  // "503", the four-digit year and ".out".
  const std::string twoDigitMonth = (month < 10 ? "0" : "") + std::to_string(month);
  return std::string(memberId) + std::to_string(day) + twoDigitMonth +
         std::to_string(static_cast<int>(date.year())) + ".out";
}

}  // namespace tallisk
