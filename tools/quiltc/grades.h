// Grades of a whole catalogue: every stage's grade, a summary table per world, and the climb
// figures the content aims at (worlds getting harder from first stage to last and from world to
// world, gentle openings, enough deep and long stages).
#pragma once

#include <string>
#include <vector>

#include "grid_solver.h"

class QuiltData;

namespace quiltc {

// One number to compare grades by: the passes, plus 4 for a stage that needs ranges and 8 for one
// that needs enumeration (a deduction beyond overlap costs a player about as much as a few passes).
int difficultyScore(const Grade& grade);

struct StageGrade {
  unsigned slot = 0;
  int order = 0;  // display order in a world; the slot in a big world
  int size = 0;
  std::string name;
  Grade grade;
};

struct WorldGrades {
  bool bigWorld = false;
  unsigned slot = 0;
  int order = 0;
  std::string name;
  std::vector<StageGrade> stages;  // in display order
};

// Worlds in display order, then big worlds in display order.
std::vector<WorldGrades> gradeCatalogue(const QuiltData& data);

// One line per world: sizes, passes, depths and the mean score of its first and last thirds.
std::string gradeTable(const std::vector<WorldGrades>& worlds);

struct ClimbTarget {
  std::string name;
  bool met = false;
  std::string figures;  // what was measured, and what falls short
};

// The climb targets, each with its figures.
std::vector<ClimbTarget> climbTargets(const std::vector<WorldGrades>& worlds);
// One line per target: "met" or "MISSED", its name and figures.
std::string climbReport(const std::vector<ClimbTarget>& targets);

}  // namespace quiltc
