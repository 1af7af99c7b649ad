// The quiltc commands. Each returns the process exit code and writes to the given streams.
#pragma once

#include <cstdio>
#include <string>

namespace quiltc {

// Compiles the sources of dir into the catalogue file at output; refuses on any broken rule. With
// a font path, every name must be drawable with that font (empty: names are not checked).
int buildCommand(const std::string& dir, const std::string& output, const std::string& font, FILE* out,
                 FILE* err);
// Reads a *.non clue file, refuses it unless line logic alone solves it (printing where it
// stalls), and writes it as a stage source (title as its names; author, copyright and licence kept).
int importCommand(const std::string& file, const std::string& output, FILE* out, FILE* err);
// Prints the catalogue as JSON.
int dumpCommand(const std::string& file, FILE* out, FILE* err);
// Loads the file as the game does, then reviews the pictures: the frame of every 15x15 and 20x20
// stage, the specks, dashes and tile fill of every big world. Prints ok (with counts) or what fails,
// after the climb figures (which are a report only: they never fail the check). With a font path,
// a name the font cannot draw breaks a rule too.
int checkCommand(const std::string& file, const std::string& font, FILE* out, FILE* err);
// The climb figures alone; exit code 1 when a target is missed.
int climbCommand(const std::string& file, FILE* out, FILE* err);
// Line-solves every stage and prints the verdict, grade, steps and time of each, then a summary
// and the grade table of every world; with tableOnly, the table alone.
int solveCommand(const std::string& file, bool tableOnly, FILE* out, FILE* err);
// Draws every stage picture into one PNG.
int sheetCommand(const std::string& file, const std::string& output, FILE* out, FILE* err);

}  // namespace quiltc
