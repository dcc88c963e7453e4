#pragma once
// TF_SEFAZ ("Consulta Cadastro"): the registration of a taxpayer at the state tax authority,
// asked through the electronic-document service by CNPJ and state, kept a day in
// korva.CACHE_CADASTRO and read into TXMLCadastro. Callers create one instance and call
// ConsultaCNPJ without showing it; ConsultaNovoCNPJ shows it so that the user picks the state,
// runs the query and chooses between the registered address and the one of its postal code.
#include <functional>
#include <string>

#include "platform/net/http_client.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {

// One taxpayer-registration answer.
struct TXMLCadastro {
  std::string XML;               // the service's whole answer
  std::string SituacaoRetorno;   // cStat
  std::string MotivoRetorno;     // xMotivo, or an error text
  std::string SituacaoCadastro;  // cSit: "1" enabled
  std::string Nome;
  std::string Fantasia;
  std::string CNPJ;
  std::string IE;
  std::string Endereco;
  std::string Numero;
  std::string Bairro;
  std::string Cidade;
  std::string CEP;
  std::string UF;
  std::string RegimeApuracao;
  std::string CNAE;
};

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };
std::string NomeDocumento(TTipoDocumentoConsulta tipo);

// An address found for a postal code.
struct TEnderecoCEP {
  std::string CEP;
  std::string Endereco;
  std::string Bairro;
  std::string Municipio;
  std::string UF;
};

// What the query needs of the logistics integrations: the postal-code lookup of TF_CEP (0 found,
// -1 not found, 9 the service failed). Attached by that subsystem; missing, the screen's address
// comparison stops with "Consulta de CEP não disponível.".
struct TServicosSefaz {
  std::function<int(const std::string& cep, TEnderecoCEP& endereco)> consultaCEP;
};
TServicosSefaz& ServicosSefaz();

class TF_SEFAZ : public TForm {
  KORVA_COMPONENT(TF_SEFAZ, TForm)

 public:
  explicit TF_SEFAZ(TComponent* owner);

  TComboBox* cmbUF;
  TLabel* LTipoDocumento;
  TEdit* edDocumento;
  TLabel* LProgresso;
  TButton* cxButton1;
  TPanel* Panel1;
  TLabel* L_nome;
  TRadioButton* R_endereco1;
  TRadioButton* R_endereco2;
  TLabel* L_cep;
  TButton* b_confirmar;
  net::HttpClient IdHTTP1;

  double _CodigoEmpresa = 0;
  TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
  std::string _Documento;
  int _Resultado = -1;
  int v_Height = 0;
  TXMLCadastro XMLCadastro;

  // One query without showing the form: 0 registration found and enabled, 1 found and not
  // enabled, -1 nothing read (refused, failed, unreachable, parameters missing). Never raises
  // for service failures. The service settings are those of the session's company.
  int ConsultaCNPJ(double CodigoEmpresa, const std::string& CNPJ, const std::string& UF);
  // Shows the form for the CNPJ and returns the last result.
  int ConsultaNovoCNPJ(double CodigoEmpresa, const std::string& CNPJ);
  // The service call through the one-day cache.
  void ConsultarCadastroSefaz(const std::string& CNPJ, const std::string& UF, TXMLCadastro& Cadastro);
  // Keeps a fresh answer a day for the CNPJ and state, when it has a cStat and at most 4000
  // characters, and drops the answers stored before yesterday.
  void GuardaCadastro(const std::string& CNPJ, const std::string& UF, const std::string& resposta);
  // Reads the answer in Cadastro.XML: the reason of a failed query, or the status, the reason and
  // the first registration.
  void LeRespostaCadastro(TXMLCadastro& Cadastro);
  // The result of the query of CNPJ whose answer was read into `consulta` (its status already
  // copied): 0 or 1 for one registration or the chosen one of several, -1 otherwise; the chosen
  // registration goes into XMLCadastro and the result panel.
  int ResultadoCadastro(const TXMLCadastro& consulta, const std::string& CNPJ);
  // The text between the first "<tag>" and the first "</tag>"; empty when either is missing.
  static std::string GetValueTag(const std::string& sTag, const std::string& sXML);
  static bool FindString(const std::string& sSubString, const std::string& sString);
  void Inicializa(double CodigoEmpresa);

  void FormShow(TObject* Sender);
  void cxButton1Click(TObject* Sender);
  void b_confirmarClick(TObject* Sender);

 private:
  void Progresso(const std::string& texto);
  // The name, the registered address and its postal code on the result panel.
  void MostraEndereco();
  // The postal-code answer of the last comparison.
  TEnderecoCEP enderecoCEP_;
};

}  // namespace korva::edoc
