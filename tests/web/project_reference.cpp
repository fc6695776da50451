// The project file the desktop saves for given caps (the document's ProjectText, which its
// Save writes), for the browser edition's download to be compared with and for the page to
// open as a file from the desktop.
//   project_reference < caps.txt > caps.kelmora
// A line: name count remark|- h0|- pile form grade d D/d c/d b h R edition F Mx My steel as
// (pile 888 or 900, edition 1994 or 2008, grade and steel as row numbers; h0 the chosen depth
// [m], - for none). Name and remark are single words of UTF-8.
#include "document/project.h"

#include <iostream>
#include <sstream>
#include <string>

int main()
{
    Project project;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        ProjectCap cap;
        DesignCase& c = cap.designCase;
        std::string remark;
        std::string h0;
        int pile = 0;
        int edition = 0;
        words >> cap.name >> cap.count >> remark >> h0 >> pile >> c.capForm >> c.gradeIndex >> c.d
            >> c.spacingRatio >> c.edgeRatio >> c.b >> c.h >> c.R >> edition >> c.F >> c.Mx >> c.My
            >> c.steelIndex >> c.as;
        if (!words) {
            std::cerr << "unreadable cap: " << line << '\n';
            return 2;
        }
        cap.remark = remark == "-" ? "" : remark;
        if (h0 != "-")
            cap.h0 = std::stod(h0);
        c.pileKind = pile == 900 ? PileKind::Square : PileKind::Round;
        c.edition = edition == 2008 ? CodeEdition::Jgj94_2008 : CodeEdition::Jgj94_1994;
        project.caps.push_back(cap);
    }
    // The file as the desktop would open it again: a cap it refuses is no reference.
    const std::string text = ProjectText(project);
    Project readBack;
    std::string error;
    if (!ParseProject(text, readBack, error)) {
        std::cerr << "project_reference: the desktop would refuse this project: " << error << '\n';
        return 2;
    }
    std::cout << text;
    return 0;
}
