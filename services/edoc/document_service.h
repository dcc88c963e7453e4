#pragma once
// The stand-in of the electronic-document service ("Manager eDoc"), as server/ stands in for the
// database side: korva-host edoc-service serves it for the demo and for people trying the
// modules, and the tests talk to the same code (tests/support/fakes/document_service_fake.h).
//
// It serves on 127.0.0.1 the paths below "/ManagerAPIWeb/" that the manager's client speaks,
// per kind k ("nfe", "cte", "mdfe", "nfse", "nfce"), and records every request. Each kind has its
// own mode.
// Parameter and form field names are read without regard to letter case.
//   GET  k/status                    the status text (scripted, or built from the kind's mode)
//   GET  k/modo                      "OK" (the manager's reachability test)
//   GET  k/modo?Modo=W               changes the mode; "OK|Modo alterado para W". The NFC-e's
//                                    modes are numbers: "1" normal, "10" offline contingency
//   GET  k/modo?GetConfig=1          "NumeroAutomatico=0" (or 1 when scripted)
//   GET  k/modo?getconfig            "ModoOperacao=" + the current mode and "Ambiente=2"
//   GET  k/modo?GETVENCIMENTOCERTIFICADO&…   the signing certificate's expiry, "dd/mm/yyyy
//                                    hh:nn:ss" (a year from today unless scripted)
//   GET  k/modo?ImprimirUnidadeTributada=0|1   the DANFE's taxable-unit option; "OK|…"
//   POST k/envia  arquivo=…          a TX2 batch. For NF-e and CT-e each document must carry
//                                    the required fields (nota_emitida.h, cte_emitido.h), else
//                                    the batch is refused with an error answer naming the field
//                                    and the document; accepted documents are answered at once:
//                                    AUTORIZADA with a protocol and the authorised XML, or
//                                    REJEITADA 502 when the document's key (Id_A03, ID_3) is not
//                                    the one its fields give, or, for an NF-e or NFC-e, 539 when
//                                    the service authorised (or cancelled or denied) another key
//                                    of the same issuer, model, series and number. While the NF-e
//                                    mode is EPEC an NF-e of emission form 4 gets its EPEC event
//                                    registered and is REGISTRADA (124), held for its state's
//                                    authority until a resolve or a new send in the normal mode
//                                    (epec_servico.h). An NFC-e (model 65, nfce/envia)
//                                    sent while the NFC-e mode is offline contingency, in a batch
//                                    without "ignorarmodo=true", is only REGISTRADA; its resolve,
//                                    once the mode is normal again, authorises it.
//                                    An MDF-e batch is answered one line per manifest: batch
//                                    number + d + key + d + cstat + d + text; in contingency mode
//                                    key + d + "999" + d + "Contingência: …", the manifest being
//                                    REGISTRADA until the MDF-e mode is set back to Normal, when
//                                    the service authorises what it registered
//                                    A batch whose number is not a number (up to 15 digits), one
//                                    of whose keys is not 44 digits, or whose RPS integration code
//                                    is not a plain name, is refused before anything is written.
//   POST nfe/envia  arquivo=Documento=dfe
//                                    the synchronisation of the documents the tax authority
//                                    addressed to the login's company (distribuicao_dfe.h): those
//                                    of "destinadas/" in its folder are handed to the XML store's
//                                    folder (SetRepositorioXml), answered "138" + d + text; "137"
//                                    + d + text when there is nothing new; "656" + d + text when
//                                    asked again within an hour of a 137; an error answer when no
//                                    store was set
//   POST nfse/envia  arquivo=…       a batch of RPS ("INCLUIRRPS" … of the generic layout or of
//                                    BIRIGUI's), each known by its idIntegracao: refused whole
//                                    when one lacks a required field (nfse_emitida.h); one the
//                                    service holds is answered "EXCEPTION|EspdManNFSeJaExiste|…
//                                    rps(N) série(S) …"; each other is RECEIVED under a new handle:
//                                    handle + d + idIntegracao + d + "RECEBIDA" + d + text
//   POST nfse/resolve NomeCidade=…&Handle=H   the city hall authorises the received RPS: "OK"
//   GET  nfse/consulta?Campos=…&Filtro=handle=H | idintegracao=I | cnpj=C+and+nrps=N+and+serie=S
//                    | cnpj=C+and+idintegracao=I      the notes' lines (nprotocolo, idintegracao,
//                                    nrps, handle …), else "Nenhum registro encontrado"
//   POST nfse/descarta NomeCidade=…&handle=H        the note leaves the service: "OK"
//   GET  nfse/imprime?NumRPS=N&SerieRPS=S&…          as k/imprime, the note found by its RPS
//   GET  k/consulta?Campos=…&Filtro=lote=N | chave=K | chave=K and situacao=W
//                                    one line per document, the fields the Campos list names in
//                                    its order, each followed by the delimiter; lines end CR LF.
//                                    A key the service never received (in no batch of the kind,
//                                    with no answer) is not found, as the real service answers:
//                                    "EXCEPTION|EspdManNFeHandleNotFoundException|…" (NF-e), or
//                                    EspdManCTeHandleNotFoundException (CT-e and MDF-e),
//                                    EspdManNFCeHandleNotFoundException (NFC-e); with a situation
//                                    the key's line only while its answer is in it, else nothing
//   GET  k/consulta?Campos=…&Visao=TspdVWEventos&Filtro=chavenota=K
//                                    the events of a note from the store: for each event a
//                                    line of the fields the Campos list names (handle,
//                                    datahoraevento, tipo, protocolo, situacao, motivo,
//                                    xmldestinatario), then an empty line; the events scripted
//                                    for K, else those of a K authorised or cancelled since, in
//                                    order: its EPEC, its authorisation (the procNFe), its
//                                    correction letters and its cancellation (their
//                                    procEventoNFe); else "Nenhum registro encontrado"
//   POST k/envia  DOCUMENTO=CCE&chavenota=K&SeqEvento=N&correcao=…&dhEvento=…&orgao=…&fuso=…
//                                    a correction letter (event 110110) of an authorised K, built by
//                                    the event layout and checked against the official schemas
//                                    (eventos_nfe_servico.h), dhEvento as the module sent it with
//                                    the offset `fuso`: "AUTORIZADA" + d + protocol + d + "135" + d +
//                                    text (the event joins K's events, dated yyyy-mm-dd hh:nn:ss,
//                                    with its procEventoNFe); refused as the tax authority refuses
//                                    it, "REJEITADA" + d + d + status + d + text: the schema's 215 (a
//                                    correction outside 15 to 1000 characters, a sequence outside 1
//                                    to 20), a note that is not authorised (217, 218, 205), a
//                                    sequence already registered for K (573), an event dated before
//                                    K's authorisation (579)
//   POST k/email  (the url-encoded text of url-encoded "name=value" lines)
//                                    "OK"; the e-mail of ChaveNota to its EmailDestinatario
//                                    (EmailTomador) is recorded with what it attaches: the
//                                    document's authorised XML as the service keeps it and, once
//                                    cancelled, its cancellation's event; with DOCUMENTO=CCE the
//                                    latest correction letter's event instead; its printout with
//                                    AnexaPDF=1
//   POST k/resolve chaveNota=K       "OK" (or the scripted answer); a key never received is not
//                                    found, as for the consult
//   POST k/descarta chaveNota=K      "OK"; the key is recorded as discarded
//   POST k/cancela ChaveNota=K&Justificativa=…&CNPJ=…&Grupo=…
//                                    the cancellation (event 110111) of an authorised NF-e or NFC-e,
//                                    as for a correction letter, dated now in the zone of the key's
//                                    state (the request carries no date): "OK" + d + "135" + d + text (an
//                                    NFC-e: protocol + d + "135" + d + text), its procEventoNFe
//                                    consulted as xmlcancdestinatario; refused, "REJEITADA" + d +
//                                    status + d + text (the schema's 215 for a justification outside
//                                    15 to 255 characters or with blanks at its ends, 217, 218, 205)
//                                    and the note as it was. A CT-e (ChaveNota, Justificativa,
//                                    fuso, CNPJ) is answered protocol + d + "135" + d + text and its
//                                    procEventoCTe 4.00 consulted as xmlctecancelamento
//                                    (cancelamento_compacto.h), dated now in the zone `fuso`;
//                                    refused, d + status + d + text (634: dated before the CT-e's
//                                    authorisation)
//   POST mdfe/cancela ChaveNota=K&Justificativa=…&DHEvento=…
//                                    an authorised MDF-e's cancellation, dated DHEvento: protocol +
//                                    d + "135" + d + text, its procEventoMDFe 3.00 consulted as
//                                    xmlcancdestinatario; refused, d + status + d + the reason (634:
//                                    dated before the MDF-e's authorisation)
//   POST mdfe/encerra ChaveNota=K&DHEvento=…&NumProtocolo=P&SequenciaEvento=…&DataEncerramento=…
//                    &CodUfEncerramento=…&CodMunicipioEncerramento=…
//                                    the closing event (110112) of an authorised MDF-e of protocol
//                                    P, built by its layout and checked (evento_compacto.h): it
//                                    becomes ENCERRADA (closing protocol nprotenc and date
//                                    dtEncerramento), its procEventoMDFe kept: protocol + d +
//                                    "135" + d + text; else an error answer, the layout's refusal
//                                    and an event dated before the authorisation "Rejeição, " +
//                                    status (215, 634) + ", " + reason
//   POST nfse/cancela NomeCidade=…&SerieRPS=…&NumRPS=…&IDIntegracao=…&CNPJ=…&Grupo=…
//                                    the city hall's cancellation of a service note: "OK" + d +
//                                    d + text (the city hall answers no consultable situation)
//   POST k/inutiliza                 a range of numbers voided (inutilizacao_servico.h): nfe and
//                                    nfse read Grupo, CNPJ, Ano, Serie, NFIni, NFFin, Justificativa;
//                                    cte reads Ano, cnpj, Serie, CTIni, CTFin, Justificativa.
//                                    Granted: protocol + d + "102" + d + "Inutilização de número
//                                    homologado"; refused as the authority refuses it ("Rejeição, "
//                                    + status + ", " + reason): the schema's 215, a year ahead (453),
//                                    a reversed range (242), a number the service used (241) or
//                                    voided (256). An NF-e, NFC-e or CT-e sent later with a voided
//                                    number is refused (206)
//   POST nfse/exportaxml             the encoded "name=value" lines DtInicial, DtFinal, NInicial,
//                                    NFinal, Tipo, NomeCidade, URL, CNPJ: the address of the XML
//                                    of the range ("nfse/xml/<NInicial>.xml")
//   GET  k/xml?ChaveNota=K           the document XML, or an error answer
//   GET  k/imprime?ChaveNota=K&…     ModoImpressao=PDF (or url=1 without a print mode): the
//                                    address of the document's DANFE or DACTE PDF;
//                                    ModoImpressao=Impressora: "OK" (the PDF goes to the folder
//                                    as printed); an error answer for a document that is neither
//                                    authorised, cancelled nor registered in offline contingency,
//                                    or not known. With DOCUMENTO=CCE the same for the print of
//                                    K's latest correction letter (its text, sequence and
//                                    protocol), an error answer when K has none
//   GET  k/pdf/K.pdf                 the DANFE PDF (no login: the client downloads it plainly);
//                                    k/pdf/K-cce.pdf the print of K's latest correction letter
//   POST printmanager  chave=K&Visao=…&sincronizadopm=0&cnpj=…&grupo=…
//                                    a document queued for the points of sale's print manager:
//                                    "OK" + d + text; an error answer for an unknown key
//   GET  nfe/conscad?grupo=…&cnpj=…&CNPJConsCad=C&UF=U
//                                    the taxpayer registration of C in U (basic authentication
//                                    and the "cnpj" and "grupo" headers instead of the cookie):
//                                    the scripted answer of C, else one registration found and
//                                    enabled (cStat 111, cSit 1)
// Every other request needs the login cookie "ManagerAPIWeb=cnpj=…&grupo=…&usuario=…&senha=…"
// with all four fields (and, when credentials were set, those: korva-host edoc-service always
// sets them); without it the answer is "EXCEPTION|EspdManLoginException|…". Error answers are
// "EXCEPTION" + d + class + d + text.
//
// With a folder it reads in its "destinadas" the documents the tax authority holds for the
// companies (the synchronisation above), and keeps there each batch ("lote-<kind>-<N>.tx2"), each document's TX2 lines
// ("<key>.tx2"), each authorised XML ("<key>-procNFe.xml", "<key>-procCTe.xml"), each NF-e event
// ("<key>-<tpEvento>-<NN>-procEventoNFe.xml": cancellation, correction letter, EPEC), each CT-e or
// MDF-e cancellation event ("<key>-procEventoCTe.xml", "<key>-procEventoMDFe.xml"), each MDF-e
// closing ("<key>-110112-procEventoMDFe.xml"), each voiding ("<Id>-procInutNFe.xml" or
// "<Id>-procInutCTe.xml" and its record "<kind>-<Id>.inutilizacao"), each DANFE or DACTE
// ("<key>.pdf"), each correction letter's print ("<key>-cce.pdf"), and what it answers for
// each document ("<key>.resposta", its letters "<key>.cartas", its counters, modes and when each
// company's last synchronisation found nothing, "servico.estado"). Started again on that folder it answers from them as the real service
// does after a restart: a batch it authorised before is found by its keys, consulted, resolved
// and printed.
//
// Tests script it: a scripted answer of a key replaces the stand-in's own, and any route can be
// replaced through Server().On(...) (a later route wins).
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/edoc/lote_tx2.h"
#include "services/http/loopback_http_server.h"

namespace korva::services {

// The service's answer for one document; consult lines are built from it.
struct DocumentAnswer {
  std::string protocolo{};        // nprotenvio
  std::string cstat{};            // status code
  std::string xmotivo{};          // status text
  std::string situacao{};         // service situation word (AUTORIZADA, REJEITADA, RECEBIDA …)
  std::string envemail{};
  std::string email{};
  std::string dtCancelamento{};
  std::string dtAutorizacao{};
  std::string nnf{};
  std::string serie{};
  std::string nprotcanc{};
  std::string dtEncerramento{};  // an MDF-e's closing event
  std::string nprotenc{};
  std::string nlote{};            // the batch that carried the document
  std::string handle{};           // a service note's handle at the service
  std::string cnpj{};             // a service note's provider (the login's CNPJ)
  std::string xml{};  // sent wrapped in <![CDATA[ … ]]> when not empty (as field "xml": as it is)
  // The cancellation event (xmlctecancelamento of a CT-e, xmlcancdestinatario of an NF-e), wrapped alike.
  std::string xmlCancelamento{};
};

// An e-mail the service sent of a document, with its attachments ("" when the service holds no
// such document).
struct EmailEnviado {
  std::string destinatario{};
  std::string chave{};
  std::string assunto{};
  std::string documento{};  // "" the document itself, "CCE" its latest correction letter
  std::string xml{};  // the authorised document, the whole proc the service keeps (none for a letter)
  // The letter's event, or a cancelled document's cancellation event, whole as the service keeps it.
  std::string evento{};
  std::string pdf{};  // its printout (the letter's, for a letter), when asked for
};

// A range of numbers the service voided.
struct Inutilizacao {
  std::string kind{};  // "nfe", "nfse", "cte"
  std::string cnpj{};
  std::string serie{};
  std::string inicial{};
  std::string final{};
  std::string justificativa{};
  std::string protocolo{};
};

// One event of a document in the service's store.
struct DocumentEvent {
  long long handle = 0;
  std::string datahora{};  // "yyyy-mm-dd hh:nn:ss"
  std::string tipo{};
  std::string protocolo{};
  std::string situacao{};
  std::string motivo{};
  std::string xml{};  // sent wrapped in <![CDATA[ … ]]> when not empty
};

class DocumentService {
 public:
  // The login of the demonstration's companies (korva_nfe.parametros of the demo), which
  // korva-host edoc-service checks unless told other credentials.
  static constexpr const char* kGrupoDemonstracao = "KorvaDemo";
  static constexpr const char* kUsuarioDemonstracao = "demonstracao";
  static constexpr const char* kSenhaDemonstracao = "demonstracao";

  // Port 0 takes a free port; raises std::runtime_error when the port cannot be had. An empty
  // folder keeps nothing on disk.
  explicit DocumentService(std::string delimitador = "|", int port = 0, std::string pasta = "");
  ~DocumentService();
  DocumentService(const DocumentService&) = delete;
  DocumentService& operator=(const DocumentService&) = delete;

  LoopbackHttpServer& Server() { return server_; }
  std::string Host() const { return "127.0.0.1"; }
  int Port() const { return server_.Port(); }
  const std::string& Delimitador() const;
  void Stop() { server_.Stop(); }

  // --- script ---
  // The consult answer of a key (and its XML when the answer carries none), replacing the
  // stand-in's own.
  void Responder(const std::string& chave, DocumentAnswer resposta);
  // The status text; unscripted, a status built from the current mode in homologation.
  void SetStatus(const std::string& texto);
  // The mode the built status reports ("Normal", "FSDA" …), for every kind.
  void SetModo(const std::string& palavra);
  // The current mode of a kind ("nfe", "cte", "mdfe").
  std::string Modo(const std::string& kind = "nfe") const;
  void SetNumeracaoAutomatica(bool ativa);
  // The certificate expiry the service answers ("" answers that none is known).
  void SetVencimentoCertificado(const std::string& dataHora);
  // The answer of a send, resolve or discard ("envia", "resolve", "descarta"), e.g. an error
  // answer "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada".
  void SetResposta(const std::string& operacao, const std::string& texto);
  // The XML request's answer for a key (default: the key's answer XML, else an error answer).
  void SetXml(const std::string& chave, const std::string& xml);
  // The next `quantidade` posts to k/envia are lost on the way: the service never receives them
  // and the sender gets HTTP 502 (Bad Gateway), as from a gateway that lost the connection.
  // `aoPerder` runs first, on the server's thread, outside the service's lock: a test may hold
  // the sender there (its batch in flight) and kill it.
  void PerderProximosLotes(int quantidade, std::function<void()> aoPerder = {});
  // The next `quantidade` posts to k/envia are received and answered by the service, but the
  // answer is lost on the way back: the sender gets HTTP 502 while the service keeps what it did.
  void PerderProximasRespostas(int quantidade);
  // Every answer waits this long first (for time-out tests).
  void SetAtraso(std::chrono::milliseconds atraso);
  // The login the cookie must carry besides the CNPJ (unset: any complete cookie is accepted).
  void SetCredenciais(const std::string& grupo, const std::string& usuario, const std::string& senha);
  // The XML store's folder (korva-host mde-service --dir), into whose "notas" the synchronisation
  // of the documents addressed to the companies hands them.
  void SetRepositorioXml(const std::string& pasta);
  // The events the store holds for a key, replacing the stand-in's own.
  void SetEventos(const std::string& chave, std::vector<DocumentEvent> eventos);
  // The taxpayer-registration answer for a CNPJ (as the query sends it).
  void SetCadastro(const std::string& cnpj, const std::string& resposta);

  // --- what the service authorised before ---
  // A document of `kind` ("nfe", "cte", "mdfe", "nfce") the service authorised before it came to
  // this folder (the demo's past, korva-host init): its TX2 lines ("INCLUIR" … "SALVAR", or
  // "incluirCTe" …) built by its layout, signed with the service's certificate and checked as the
  // authority checks a batch's document, then authorised under `protocolo` at `dataAutorizacao`
  // ("dd/MM/yyyy HH:mm:ss") and kept as the service keeps what it authorises (its batch, TX2,
  // answer and proc document in the folder), so that it is consulted, printed, e-mailed, exported,
  // cancelled and corrected as any other. Returns the whole proc document; raises
  // std::runtime_error naming the document and what the authority refuses of it.
  std::string AutorizadoAntes(const std::string& kind, const std::vector<std::string>& linhasTX2,
                              const std::string& protocolo, const std::string& dataAutorizacao);

  // --- what was received ---
  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  std::vector<Lote> Lotes() const;
  std::vector<std::string> Descartadas() const;
  std::vector<std::string> Resolvidas() const;
  std::vector<std::string> ModosPedidos() const;
  // The recipients of the e-mail requests, in order.
  std::vector<std::string> EmailsEnviados() const;
  // The e-mails themselves, in order.
  std::vector<EmailEnviado> Emails() const;
  // The ranges voided, in order.
  std::vector<Inutilizacao> Inutilizacoes() const;
  // The current answer of a key (scripted or the stand-in's own); empty when unknown.
  DocumentAnswer Resposta(const std::string& chave) const;

  // The form field of a url-encoded body, decoded ("" when absent).
  static std::string FormField(const std::string& body, const std::string& name);
  // A consult line of an answer for the given field list ("nprotenvio,chave,cstat,…").
  std::string Linha(const std::string& chave, const DocumentAnswer& resposta, const std::string& campos) const;
  // An event line of the store for the given field list ("handle,datahoraevento,tipo,…").
  std::string LinhaEvento(const DocumentEvent& evento, const std::string& campos) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  LoopbackHttpServer server_;
};

}  // namespace korva::services
