#include "edoc/sefaz/f_sefaz.h"

#include <chrono>

#include "edoc/sefaz/sefaz_cadastro.h"
#include "edoc/service/edoc_client.h"
#include "frame/korva_lookups.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/net/url_encoder.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

namespace {

constexpr std::chrono::milliseconds kEsperaServico{12000};
constexpr size_t kMaximoCache = 4000;

constexpr const char* kSqlParametros = R"(SELECT e.cgc,
       p.edoc_host,
       p.edoc_porta,
       p.edoc_grupo,
       p.edoc_usuario,
       p.edoc_senha
  FROM korva_nfe.parametros p,
       korva_fis.empresa e
 WHERE e.codigo_empresa = p.codigo_empresa
   AND p.codigo_empresa = korva.pkg_korva.get_empresa)";

constexpr const char* kSqlCache = R"(SELECT c.xml
  FROM korva.cache_cadastro c
 WHERE c.cnpj = :cnpj
   AND c.uf = :uf
   AND c.data >= SYSDATE - 1)";

constexpr const char* kSqlGravaCache = R"(BEGIN
  DELETE FROM korva.cache_cadastro WHERE data <= TRUNC(SYSDATE - 2);
  DELETE FROM korva.cache_cadastro WHERE cnpj = :cnpj AND uf = :uf;
  INSERT INTO korva.cache_cadastro (cnpj, uf, xml) VALUES (:cnpj, :uf, :xml);
END;)";

void LimpaSituacao(TXMLCadastro& cadastro, const std::string& motivo) {
  cadastro.SituacaoCadastro.clear();
  cadastro.SituacaoRetorno.clear();
  cadastro.MotivoRetorno = motivo;
}

// "12345678" → "12345-678" ("-" before the sixth character); an empty code stays empty.
std::string FormataCEP(const std::string& cep) {
  if (Length(cep) < 5) return cep;
  return Copy(cep, 1, 5) + "-" + Copy(cep, 6);
}

}  // namespace

std::string NomeDocumento(TTipoDocumentoConsulta tipo) {
  switch (tipo) {
    case tdIE:
      return "IE";
    case tdCPF:
      return "CPF";
    case tdCNPJ:
      break;
  }
  return "CNPJ";
}

TServicosSefaz& ServicosSefaz() {
  static TServicosSefaz servicos;
  return servicos;
}

KORVA_REGISTER_FORM(TF_SEFAZ);

TF_SEFAZ::TF_SEFAZ(TComponent* owner) : TForm(owner) {
  Caption = "Consulta Cadastro";
  Add<TLabel>("lblUF")->Caption = "UF";
  cmbUF = Add<TComboBox>("cmbUF");
  cmbUF->Style = csDropDownList;
  for (const char* uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                         "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
    cmbUF->Items.Add(uf);
  cmbUF->OnKeyPress = [](TObject*, char& key) { key = 0; };
  LTipoDocumento = Add<TLabel>("LTipoDocumento");
  edDocumento = Add<TEdit>("edDocumento");
  edDocumento->ReadOnly = true;
  LProgresso = Add<TLabel>("LProgresso");
  LProgresso->Font.Color = clBlue;
  LProgresso->Caption = "Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\".";
  cxButton1 = Add<TButton>("cxButton1");
  cxButton1->Caption = "&Prosseguir";
  cxButton1->OnClick = [this](TObject* sender) { cxButton1Click(sender); };
  Panel1 = Add<TPanel>("Panel1");
  Panel1->Visible = false;
  L_nome = Add<TLabel>("L_nome", Panel1);
  R_endereco1 = Add<TRadioButton>("R_endereco1", Panel1);
  R_endereco1->SetChecked(true);
  R_endereco2 = Add<TRadioButton>("R_endereco2", Panel1);
  L_cep = Add<TLabel>("L_cep", Panel1);
  b_confirmar = Add<TButton>("b_confirmar", Panel1);
  b_confirmar->Caption = "C&onfirmar";
  b_confirmar->OnClick = [this](TObject* sender) { b_confirmarClick(sender); };
  v_Height = Height;
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_SEFAZ::MostraEndereco() {
  L_nome->Caption = XMLCadastro.Nome;
  R_endereco1->Caption = XMLCadastro.Endereco + " " + XMLCadastro.Numero + " " + XMLCadastro.Bairro + " " +
                         XMLCadastro.Cidade + "-" + XMLCadastro.UF;
  L_cep->Caption = XMLCadastro.CEP;
}

void TF_SEFAZ::Progresso(const std::string& texto) {
  LProgresso->Caption = texto;
  LProgresso->Repaint();
}

void TF_SEFAZ::Inicializa(double /*CodigoEmpresa*/) {
  XMLCadastro = TXMLCadastro();
  _Resultado = -1;
}

std::string TF_SEFAZ::GetValueTag(const std::string& sTag, const std::string& sXML) {
  const std::string abre = "<" + sTag + ">";
  const size_t inicio = sXML.find(abre);
  const size_t fim = sXML.find("</" + sTag + ">");
  if (inicio == std::string::npos || fim == std::string::npos) return "";
  const size_t conteudo = inicio + abre.size();
  return fim > conteudo ? sXML.substr(conteudo, fim - conteudo) : "";
}

bool TF_SEFAZ::FindString(const std::string& sSubString, const std::string& sString) {
  return sString.find(sSubString) != std::string::npos;
}

void TF_SEFAZ::ConsultarCadastroSefaz(const std::string& CNPJ, const std::string& UF, TXMLCadastro& Cadastro) {
  data::Query parametros;
  parametros.SQL.SetText(kSqlParametros);
  parametros.Open();
  if (parametros.IsEmpty()) {
    LimpaSituacao(Cadastro, "Parametros NFE não configurado para a empresa");
    return;
  }
  const std::string host = Trim(parametros.FieldByName("EDOC_HOST").AsString());
  const std::string porta = parametros.FieldByName("EDOC_PORTA").AsString();
  const std::string base = (StartsStr("http", host) ? host : "http://" + host) + ":" + porta;
  const std::string cnpjEmpresa = parametros.FieldByName("CGC").AsString();
  const std::string grupo = parametros.FieldByName("EDOC_GRUPO").AsString();

  data::Query cache;
  cache.SQL.SetText(kSqlCache);
  cache.ParamByName("CNPJ").SetAsString(CNPJ);
  cache.ParamByName("UF").SetAsString(UF);
  cache.Open();
  std::string guardado = cache.IsEmpty() ? "" : cache.FieldByName("XML").AsString();
  if (GetValueTag("cStat", guardado).empty()) guardado.clear();

  try {
    IdHTTP1.ClearHeaders();
    IdHTTP1.SetHeader("encode", "true");
    IdHTTP1.SetHeader("cnpj", cnpjEmpresa);
    IdHTTP1.SetHeader("grupo", grupo);
    IdHTTP1.SetHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    IdHTTP1.SetBasicAuth(parametros.FieldByName("EDOC_USUARIO").AsString(),
                         parametros.FieldByName("EDOC_SENHA").AsString());
    IdHTTP1.SetConnectTimeout(kEsperaServico);
    IdHTTP1.SetTimeout(kEsperaServico);
    if (!guardado.empty()) {
      Cadastro.XML = guardado;
    } else {
      const net::HttpResponse resposta =
          IdHTTP1.Get(base + "/ManagerAPIWeb/nfe/conscad?grupo=" + net::UrlEncode(grupo) + "&cnpj=" +
                      net::UrlEncode(cnpjEmpresa) + "&CNPJConsCad=" + net::UrlEncode(CNPJ) + "&UF=" + net::UrlEncode(UF));
      CorpoDaResposta(resposta);  // an error status raises
      Cadastro.XML = resposta.Text();
      GuardaCadastro(CNPJ, UF, Cadastro.XML);
    }
    LeRespostaCadastro(Cadastro);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    LimpaSituacao(Cadastro, erro.what());
  }
}

void TF_SEFAZ::GuardaCadastro(const std::string& CNPJ, const std::string& UF, const std::string& resposta) {
  if (static_cast<size_t>(Length(resposta)) > kMaximoCache || GetValueTag("cStat", resposta).empty()) return;
  data::Query grava;
  grava.SQL.SetText(kSqlGravaCache);
  grava.ParamByName("CNPJ").SetAsString(CNPJ);
  grava.ParamByName("UF").SetAsString(UF);
  grava.ParamByName("XML").SetAsString(resposta);
  grava.ExecSQL();
}

void TF_SEFAZ::LeRespostaCadastro(TXMLCadastro& Cadastro) {
  if (FindString("EXCEPTION", Cadastro.XML) || FindString("EspdManNFeException", Cadastro.XML)) {
    LimpaSituacao(Cadastro, MotivoDaFalha(Cadastro.XML));
    return;
  }
  LeBloco(PrimeiroBloco(Cadastro.XML), Cadastro, ComoVemOCEP::SoDigitos);
  Cadastro.SituacaoRetorno = GetValueTag("cStat", Cadastro.XML);
  Cadastro.MotivoRetorno = GetValueTag("xMotivo", Cadastro.XML);
}

int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const std::string& CNPJ, const std::string& UF) {
  Progresso("Incializando variáveis de ambiente");
  Inicializa(CodigoEmpresa);
  _TipoDocumento = tdCNPJ;
  _Documento = CNPJ;
  Progresso("Manager eDoc Consultando Sefaz");
  TXMLCadastro consulta;
  try {
    ConsultarCadastroSefaz(CNPJ, UF, consulta);
    XMLCadastro.XML = consulta.XML;
    LProgresso->Caption = "Analisando retorno";
    XMLCadastro.SituacaoRetorno = consulta.SituacaoRetorno;
    XMLCadastro.MotivoRetorno = consulta.MotivoRetorno;
    LProgresso->Caption = "Retorno: " + XMLCadastro.SituacaoRetorno + " - " + XMLCadastro.MotivoRetorno;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
    XMLCadastro.SituacaoRetorno.clear();
    LProgresso->Caption = "Conexão com eDoc falhou";
  }

  return ResultadoCadastro(consulta, CNPJ);
}

int TF_SEFAZ::ResultadoCadastro(const TXMLCadastro& consulta, const std::string& CNPJ) {
  if (XMLCadastro.SituacaoRetorno == "111") {
    XMLCadastro = consulta;
    XMLCadastro.CEP = FormataCEP(XMLCadastro.CEP);
    MostraEndereco();
    return XMLCadastro.SituacaoCadastro == "1" ? 0 : 1;
  }
  if (XMLCadastro.SituacaoRetorno == "112") {
    // Several registrations: the first enabled one, or the one of the customer's state
    // registration, else the last. An answer without any registration block reads none.
    const std::string inscricaoCliente = InscricaoDoCliente(CNPJ);
    std::string resto = XMLCadastro.XML;
    int resultado = -1;
    for (size_t fecha = resto.find("</infCad>"); fecha != std::string::npos; fecha = resto.find("</infCad>")) {
      const size_t abre = resto.find("<infCad>");
      const size_t inicio = abre != std::string::npos && abre < fecha ? abre : 0;
      const std::string bloco = resto.substr(inicio, fecha + std::string("</infCad>").size() - inicio);
      LeBloco(bloco, XMLCadastro, ComoVemOCEP::ComoEsta);
      if (FindString("<ender>", bloco)) {
        XMLCadastro.CEP = FormataCEP(XMLCadastro.CEP);
        MostraEndereco();
      }
      resultado = XMLCadastro.SituacaoCadastro == "1" ? 0 : 1;
      if (resultado == 0 || XMLCadastro.IE == inscricaoCliente) break;
      resto = resto.substr(fecha + std::string("</infCad>").size());
    }
    return resultado;
  }
  return -1;
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const std::string& CNPJ) {
  _CodigoEmpresa = CodigoEmpresa;
  _TipoDocumento = tdCNPJ;
  _Documento = CNPJ;
  ShowModal();
  return _Resultado;
}

void TF_SEFAZ::FormShow(TObject* /*Sender*/) {
  LTipoDocumento->Caption = NomeDocumento(_TipoDocumento);
  edDocumento->SetText(_Documento);
  Height = v_Height - Panel1->Height;
  Panel1->Visible = false;
}

void TF_SEFAZ::cxButton1Click(TObject* /*Sender*/) {
  _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
  if (_Resultado == 0 || _Resultado == 1) {
    LProgresso->Caption = "Validando CEP...";
    if (!XMLCadastro.CEP.empty()) {
      const auto& consultaCEP = ServicosSefaz().consultaCEP;
      if (!consultaCEP) throw Exception("Consulta de CEP não disponível.");
      enderecoCEP_ = TEnderecoCEP();
      switch (consultaCEP(XMLCadastro.CEP, enderecoCEP_)) {
        case -1:
          LProgresso->Caption = "CEP não encontrado!";
          R_endereco2->Caption = "CEP não encontrado!";
          R_endereco2->Enabled = false;
          _Resultado = 3;
          break;
        case 0:
          LProgresso->Caption = "Escolha o endereço e clique em \"Confirmar\".";
          R_endereco2->Caption = enderecoCEP_.Endereco + " " + enderecoCEP_.Bairro + " " + enderecoCEP_.Municipio +
                                 "-" + enderecoCEP_.UF;
          _Resultado = 0;
          break;
        case 9:
          LProgresso->Caption =
              "Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar "
              "novamente.";
          _Resultado = 9;
          break;
        default:
          break;
      }
    }
  }
  if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
    Height = v_Height;
    Panel1->Visible = true;
    b_confirmar->Enabled = true;
  } else if (_Resultado == -1 || _Resultado == 2 || _Resultado == 9) {
    if (MessageDlg("Deseja efetuar nova consulta?", mtConfirmation, mbYesNo) == mrYes) {
      if (cmbUF->CanFocus()) cmbUF->SetFocus();
      Abort();
    }
    ModalResult = mrCancel;
  }
}

void TF_SEFAZ::b_confirmarClick(TObject* /*Sender*/) {
  if (R_endereco2->Checked()) {
    XMLCadastro.Endereco = enderecoCEP_.Endereco;
    XMLCadastro.Bairro = enderecoCEP_.Bairro;
    XMLCadastro.Cidade = enderecoCEP_.Municipio;
    XMLCadastro.UF = enderecoCEP_.UF;
    XMLCadastro.Numero.clear();
  }
  ModalResult = mrOk;
}

}  // namespace korva::edoc
