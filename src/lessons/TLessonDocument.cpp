// SPDX-License-Identifier: GPL-3.0-or-later
#include "TLessonDocument.h"

// Tracks edits to the open lesson by comparing them with the saved copy. Open sets that baseline
// and drops the edits, SaveAs goes through Open again, and Current lays the parameters and edits
// over the saved lesson.
void TLessonDocument::Open(const TLesson& lesson, const std::string& path, bool shipped,
                           const std::string& digest, const std::string& descriptionKey) {
  FSaved = lesson;
  FSavedParameters = lesson.Parameters();
  FParameters = FSavedParameters;
  FPath = path;
  FShipped = shipped;
  FDigest = digest;
  FDescriptionKey = descriptionKey;
  FDescriptionEdits.clear();
  FParametersChanged = false;
  FDescriptionsChanged = false;
}

void TLessonDocument::SaveAs(const TLesson& lesson, const std::string& path,
                             const std::string& digest) {
  const std::string key = FDescriptionKey;
  Open(lesson, path, false, digest, key);
}

void TLessonDocument::SetParameters(const TOscillatorParameters& parameters) {
  FParameters = parameters;
  // Compared afresh, so going back to the saved values clears the flag.
  FParametersChanged = !FParameters.SameAs(FSavedParameters);
}

void TLessonDocument::EditDescription(const std::string& markdown) {
  // Compared with the saved texts of the few languages edited, not with a
  // lesson built anew.
  FDescriptionEdits[FDescriptionKey] = markdown;
  CompareDescriptions();
}

const std::string& TLessonDocument::ShowDescriptionAt(const std::string& key) {
  FDescriptionKey = key;
  const auto edited = FDescriptionEdits.find(key);
  // The reference points into the edits or the saved lesson, so it must not be kept past the next
  // Open.
  return edited != FDescriptionEdits.end() ? edited->second : FSaved.DescriptionAt(key);
}

void TLessonDocument::CompareDescriptions() {
  FDescriptionsChanged = false;
  for (const auto& [key, markdown] : FDescriptionEdits) {
    if (markdown != FSaved.DescriptionAt(key)) {
      FDescriptionsChanged = true;
      return;
    }
  }
}

TLesson TLessonDocument::Current() const {
  TLesson lesson = FSaved;
  // Rewrites unchanged texts too: "0.50" becomes "0.5".
  lesson.SetParameters(FParameters);
  for (const auto& [key, markdown] : FDescriptionEdits) lesson.SetDescriptionAt(key, markdown);
  return lesson;
}
