#pragma once
// The insurance endorsement (averbação) of a CT-e: the CT-e's XML, or its cancellation XML, sent
// to the insurer's endorsement service with the insurer's account, and the insurer's answer read
// into TXMLAverbacao. The electronic-document manager decides what to endorse, logs the outcome
// and writes it into korva_fis.cte_seguro; nothing here writes to the database.
#include <string>

namespace korva::edoc {

// What the endorsement of one CT-e sends.
struct TEnvioAverbacao {
  bool utilizaWebService = false;
  std::string usuario;
  std::string senha;
  std::string codAtm;
  std::string xmlCte;
  std::string xmlCteCancel;
  // 1 the insurer takes web-service endorsements, 0 it does not, -1 no insurance entry.
  int retorno = -1;
};

enum TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

// The insurer's answer.
struct TXMLAverbacao {
  std::string XML;  // the whole answer
  std::string NumDoc;
  std::string SerieDoc;
  std::string FilialDoc;
  std::string CNPJEmissor;
  std::string DataAverbacao;
  std::string HoraAverbacao;
  std::string ProtocoloAverbacao;
  std::string CodigoErro;
  std::string ValorEnviado;
  std::string ValorEsperado;
  std::string Limite;
  std::string DescCompletaErro;
  TTipoRetorno tipoRetorno = trNaoPossuiSeguradora;
};

// Endorses the CT-e (Cancelamento false) or cancels its endorsement (true). Without an insurance
// entry to endorse (not a normal CT-e, not insured by its issuer, or its endorsement cancelled)
// the answer is trNaoPossuiSeguradora, with an insurer that takes no web-service endorsements
// trNaoUtilizaWebService; neither calls the insurer. Transport and SOAP faults raise.
TXMLAverbacao AverbarCTe(double IdCTe, bool Cancelamento);

// The CT-e's XMLs and its insurer's account.
TEnvioAverbacao LeDadosAverbacao(double IdCTe);

// Reads the insurer's answer: endorsed (<AVERBADO>), accepted in test mode (<TESTE>), else an
// error (<ERRO>), whose code "001" (already endorsed) counts as endorsed with the protocol of the
// error detail. An answer that is not XML raises; an answer whose kind element is not a child of
// its document element is an error answer that says so.
TXMLAverbacao LeRetornoAverbacao(const std::string& A);

}  // namespace korva::edoc
