// The built calculator run through the shell as a user runs it, for the end-to-end tests.
#pragma once

#include "temporary_folder.h"

#include <string>
#include <vector>

struct CalcRun {
    int status; //!< the exit status, -1 when a signal ended the run
    std::string out;
    std::string err;
};

//! text in single quotes for the shell.
std::string ShellQuoted(const std::string& text);

//! The usual streams: input from the file stdin, output and errors into stdout and stderr.
inline const std::string kFileStreams = "<stdin >stdout 2>stderr";

//! Runs kelmora-calc in folder with arguments, input in the file stdin, after environment
//! (a shell prefix such as "LC_ALL=C"), with the shell redirections given.
CalcRun Calc(const TemporaryFolder& folder, const std::vector<std::string>& arguments,
    const std::string& input = "", const std::string& environment = "",
    const std::string& redirections = kFileStreams);

//! As Calc, with the program at the path given (a copy of kelmora-calc).
CalcRun CalcAt(const std::string& program, const TemporaryFolder& folder,
    const std::vector<std::string>& arguments, const std::string& environment = "");

//! A batch input of the two published cases, with CR LF line ends, and its output: the
//! round-pile three-pile cap of a new document and the square-pile four-pile cap (see
//! batch_test.cpp for where the numbers come from).
inline const std::string kInput = "pile,form,grade,d,D_ratio,c_ratio,b,h,R\r\n"
                           "round,3,C30,0.5,3.5,1,0.6,0.6,2000\r\n"
                           "square,4,C30,0.5,3.5,1,0.6,0.6,2000\r\n";
inline const std::string kOutput
    = "pile,form,grade,d,D_ratio,c_ratio,b,h,R,h0_corner,h0_column,h0_shear,h0_selected,Asx,Asy\n"
      "round,3,C30,0.5,3.5,1,0.6,0.6,2000,1.056,0.991,0.729,1.056,2509.5,2784.5\n"
      "square,4,C30,0.5,3.5,1,0.6,0.6,2000,0.871,1.047,0.643,1.047,7873.6,7873.6\n";

bool Contains(const std::string& text, const std::string& part);
