#pragma once
// What the document service's stand-in knows of each document model it emits: the checks it
// makes before it accepts a document of a TX2 batch, the fields that give the document's access
// key, number, series and state, the authorised XML it keeps and the printout it renders.
#include <string>

#include "services/edoc/documento_assinado.h"
#include "services/edoc/lote_tx2.h"

namespace korva::services {

struct ModeloEmitido {
  const char* nome;              // "NF-e", "CT-e" (in the service's texts)
  const char* campoNumero;       // the field of the document's number
  const char* campoSerie;        // the field of its series
  const char* campoUF;           // the field of the issuer's state code
  const char* sufixoXml;         // file name ending of the kept XML ("-procNFe.xml")
  const char* motivoAutorizado;  // the status text of an authorised document
  // The first required field the document lacks, "" when it has them all.
  std::string (*campoAusente)(const LoteDocumento& documento);
  // The 44-digit key the document's fields give.
  std::string (*chaveDosCampos)(const LoteDocumento& documento);
  // The document's XML by its layout, signed, or the authority's refusal of it (its schema, its
  // access key, its other rules). Null for a kind the service only records.
  DocumentoAssinado (*prepara)(const LoteDocumento& documento, const CertificadoServico& certificado);
  // The authorised document as the service hands it out (the signed document with the
  // authorisation protocol); `dataAutorizacao` "dd/MM/yyyy HH:mm:ss".
  std::string (*xmlAutorizado)(const LoteDocumento& documento, const DocumentoAssinado& assinado, const std::string& chave,
                               const std::string& protocolo, const std::string& dataAutorizacao);
  // The printout (DANFE, DACTE) as a PDF.
  std::string (*pdf)(const LoteDocumento& documento, const std::string& chave, const std::string& protocolo,
                     const std::string& dataAutorizacao);
};

// The model the service emits for a kind ("nfe", "cte", "mdfe", "nfce"); nullptr for a kind it only records.
const ModeloEmitido* ModeloDoTipo(const std::string& kind);

// "dd/MM/yyyy HH:mm:ss" as "yyyy-MM-ddTHH:mm:ss-03:00".
std::string DataIsoAutorizacao(const std::string& dataAutorizacao);
// How a kind of document is handed out once authorised: its proc element ("nfeProc") of the
// layout's namespace and version, with the protocol group ("protNFe") naming the key in its
// element ("chNFe") and the authorisation's text.
struct ProcAutorizado {
  const char* proc;
  const char* ns;
  const char* versao;
  const char* protocolo;
  const char* campoChave;
  const char* motivo;
};
// The proc document: the signed document followed by its protocol (environment, application,
// key, receipt date with the machine's offset, protocol number, the signed part's digest, status
// 100 and its text).
std::string DocumentoAutorizado(const ProcAutorizado& tipo, const std::string& ambiente, const DocumentoAssinado& assinado,
                                const std::string& chave, const std::string& protocolo,
                                const std::string& dataAutorizacao);
// The key in groups of four digits, as the printouts show it.
std::string ChaveEmGrupos(const std::string& chave);
// The digits of a text as one number (other characters are skipped).
long long NumeroDosDigitos(const std::string& texto);

}  // namespace korva::services
