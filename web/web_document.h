// The page's design document, one per page (web_document.cpp), for the module's other
// functions that present what it holds.
#pragma once

class CKelmoraDoc;
class ProjectSession;

CKelmoraDoc& PageDocument();
//! The project's cap the page has taken, tied to its document.
ProjectSession& PageSession();
