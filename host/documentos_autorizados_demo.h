#pragma once
// What korva-host init adds to the demo's rows: the XML the document service authorised of each
// document the demo holds as authorised before its day begins. The rows say what each document is
// (its note or CT-e, its key, protocol and authorisation time); the modules' writers make its TX2
// from them, as the manager does before a send, and the document service's stand-in builds, signs
// and checks it by its layout and authorises it under its protocol, as it does every document it
// is sent. The whole proc document goes where the manager keeps what the service authorised
// (korva_nfe.nota_fiscal.arquivo_nfe, korva_fis.cte.arquivo_cte), and the service keeps it in its
// folder, as the real service holds every document it authorised.
#include <string>

namespace korva::host {

// The authorised NF-e (korva_nfe.nota_fiscal) and CT-e (korva_fis.cte) of the database, those with
// an authorisation protocol, made whole; `pastaServico` is the folder of the document service
// (korva-host edoc-service --dir) that holds them from then on ("" for none: the documents are
// signed with a certificate of this run alone). Raises the authority's refusal of a document,
// naming it: the demo's rows then lack what the layout requires. Returns how many were made.
int AutorizaDocumentosDemo(const std::string& banco, const std::string& pastaServico);

}  // namespace korva::host
