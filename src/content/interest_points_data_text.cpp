/*
 * Builds the progress text from cached entries, serialising an entry again only when its record
 * differs from the one cached at that position.
 */
#include "content/interest_points_data_text.h"

namespace hv {

const std::string& InterestPointsDataText::Text(const InterestPointsData& data) {
  const auto& records = data._interestPoints;
  if (records_.size() > records.size()) {
    records_.resize(records.size());
    entries_.resize(records.size());
  }
  // records_ and entries_ stay parallel. If only the third of five records changed, one entry is
  // serialised and four strings are reused.
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i == records_.size()) {
      records_.push_back(records[i]);
      entries_.push_back(InterestPointsData::EntryJson(records[i]));
    } else if (!(records_[i] == records[i])) {
      records_[i] = records[i];
      entries_[i] = InterestPointsData::EntryJson(records[i]);
    }
  }
  text_.assign(InterestPointsData::kTextBegin);
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i > 0) text_ += ',';
    text_ += entries_[i];
  }
  text_ += InterestPointsData::kTextEnd;
  // The reference is to a member that the next call overwrites.
  return text_;
}

}  // namespace hv
