// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>

#include "TLesson.h"
#include "TOscillatorParameters.h"

// The open lesson: the lesson as last opened or saved, its file, whether it
// is a shipped one (read-only), the digest of the file's bytes then, and
// what has changed since: the panel's parameters and the descriptions
// edited, by the key of their language (TLesson::DescriptionKey). Whether
// the lesson differs from its file is told on what a lesson means (the
// parameters' bits, the title, the descriptions and the translations), not
// on which windows or graph are in view; it is kept up to date as the
// changes come, without building the lesson anew.
class TLessonDocument {
 public:
  // Whether a lesson is open.
  bool IsOpen() const { return !FPath.empty(); }

  // The open lesson's file (a resource path for a shipped one), or empty.
  const std::string& Path() const { return FPath; }
  bool Shipped() const { return FShipped; }

  // The lesson as last opened or saved.
  const TLesson& Saved() const { return FSaved; }

  // The digest of the file's bytes as opened or last saved here (empty for a
  // shipped lesson or none): opaque bytes, compared with the file's now.
  const std::string& Digest() const { return FDigest; }

  // A lesson opened from `path`, as the window shows it now (its parameters
  // as the panel holds them); the description in view is the one at
  // `descriptionKey`, and no other has been edited.
  void Open(const TLesson& lesson, const std::string& path, bool shipped, const std::string& digest,
            const std::string& descriptionKey);

  // `lesson` was written to the ordinary file `path`, whose bytes now have
  // `digest`: it is the saved lesson, with every edit in it.
  void SaveAs(const TLesson& lesson, const std::string& path, const std::string& digest);

  // The panel's parameters now.
  void SetParameters(const TOscillatorParameters& parameters);

  // The description in view, as edited now.
  void EditDescription(const std::string& markdown);

  // Where the description in view is kept (TLesson::DescriptionKey).
  const std::string& DescriptionKey() const { return FDescriptionKey; }

  // Shows the description kept at `key` instead (the window switched
  // language): the one left keeps its edit. Returns the text to show, as
  // last edited.
  const std::string& ShowDescriptionAt(const std::string& key);

  // The lesson as saved with the parameters and descriptions changed since;
  // the windows as they were saved.
  TLesson Current() const;

  // Whether the lesson differs from its file in what it means.
  bool Modified() const { return FParametersChanged || FDescriptionsChanged; }

 private:
  void CompareDescriptions();

  TLesson FSaved;
  TOscillatorParameters FSavedParameters;  // FSaved.Parameters(), read once
  std::string FPath;
  bool FShipped = false;
  std::string FDigest;
  TOscillatorParameters FParameters;
  std::string FDescriptionKey;
  std::map<std::string, std::string> FDescriptionEdits;
  bool FParametersChanged = false;
  bool FDescriptionsChanged = false;
};
