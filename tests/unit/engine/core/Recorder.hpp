/*
 * Lets a test check call order across components: recorders sharing one Journal append entries
 * such as "menu.Start" as the calls arrive, and the test compares the lines with an expected list.
 */
#pragma once
// A component that writes every lifecycle call it receives into a shared journal.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace core_test {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& who, const char* what) { lines.push_back(who + "." + what); }
};

class Recorder : public engine::Component {
 public:
  Recorder(Journal& journal, std::string who) : journal_(journal), who_(std::move(who)) {}
  void Awake() override { journal_.Add(who_, "Awake"); }
  void OnEnable() override { journal_.Add(who_, "OnEnable"); }
  void Start() override { journal_.Add(who_, "Start"); }
  void Update() override { journal_.Add(who_, "Update"); }
  void LateUpdate() override { journal_.Add(who_, "LateUpdate"); }
  void OnDisable() override { journal_.Add(who_, "OnDisable"); }
  void OnDestroy() override { journal_.Add(who_, "OnDestroy"); }

 private:
  // Not owned: the journal must outlive the component, because OnDisable and OnDestroy still write
  // during unloading.
  Journal& journal_;
  std::string who_;
};

}  // namespace core_test
