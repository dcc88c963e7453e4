// The inbound-invoice browser's page "Importação XML": the connection to the electronic-document
// service, the manual load of an XML file into it, and the inbound invoices generated from the
// selected received documents through the XML mapping screen.
#include <fstream>
#include <sstream>
#include <vector>

#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/net/base64.h"
#include "platform/ui/dialogs.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_importacao_queries.h"
#include "purchasing/xml_import/admissao_documento.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

namespace {

// The events after which no invoice may be entered: unawareness, operation not performed and a
// CT-e's disagreement.
bool EventoImpedeEntrada(const std::string& evento) {
  return evento == "3" || evento == "4" || evento == "DO" || evento == "OR" || evento == "X";
}

void CarregaXml(TXMLDocument& documento, const StringList& xml) {
  documento.SetActive(false);
  documento.XML.Clear();
  documento.XML.AddStrings(xml);
}

std::string LeArquivo(const std::string& caminho) {
  std::ifstream arquivo(caminho, std::ios::binary);
  if (!arquivo) throw Exception("Não foi possível ler o arquivo " + caminho + ".");
  std::ostringstream texto;
  texto << arquivo.rdbuf();
  return texto.str();
}

}  // namespace

void TF_Nota_Entrada_Novo::AbreParametrosEDoc(double empresa) {
  Q_ParametrosEDoc.Close();
  Q_ParametrosEDoc.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
  Q_ParametrosEDoc.Open();
}

void TF_Nota_Entrada_Novo::ConfiguraConexaoEDoc() {
  AbreParametrosEDoc(EmpresaSelecionada());
  const auto campo = [this](const char* nome) { return Trim(Q_ParametrosEDoc.FieldByName(nome).AsString()); };
  const struct {
    const char* campo;
    const char* mensagem;
  } exigidos[] = {{"XML_HOST", "Atenção! Host não configurado!"},      {"XML_PORTA", "Atenção! Porta não configurada!"},
                  {"XML_GRUPO", "Atenção! Grupo não configurado!"},    {"XML_USUARIO", "Atenção! Usuario não configurado!"},
                  {"XML_SENHA", "Atenção! Senha não configurada!"},    {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
  bool completo = true;
  for (const auto& exigido : exigidos) {
    if (!campo(exigido.campo).empty()) continue;
    completo = false;
    ExibeResultado(exigido.mensagem, clRed);
  }
  e_delimitador = Q_ParametrosEDoc.FieldByName("EDOC_DELIMITADOR").AsString();
  if (e_delimitador.empty()) e_delimitador = "|";
  const std::string cnpj = campo("CNPJ");
  if (!completo) throw Exception("Atenção! Host não configurado para CNPJ " + cnpj);

  const std::string host = campo("XML_HOST");
  const std::string porta = campo("XML_PORTA");
  ServerURL = StartsText("http", host) ? host + ":" + porta : "http://" + host + ":" + porta;
  IdHTTP1.ClearHeaders();
  IdHTTP1.SetHeader("Accept", "text/html, */*");
  IdHTTP1.SetHeader("encode", "true");
  IdHTTP1.SetHeader("cnpj", cnpj);
  IdHTTP1.SetHeader("grupo", campo("XML_GRUPO"));
  IdHTTP1.SetBasicAuth(campo("XML_USUARIO"), campo("XML_SENHA"));
  ExibeResultado("Conectado no e-Doc (" + ServerURL + "). CNPJ: " + cnpj, clBlack);
}

void TF_Nota_Entrada_Novo::cxButton1Click(TObject* /*Sender*/) {
  Owned<TOpenDialog> dialogo = CreateForm<TOpenDialog>();
  dialogo->Filter = "xml|*.xml";
  if (!dialogo->Execute()) return;
  redtResultado->Clear();
  ConfiguraConexaoEDoc();
  const std::string arquivo = net::Base64Encode(LeArquivo(dialogo->FileName));
  ExibeResultado("Tentando importar arquivo XML para o eDoc...", clBlue);
  net::HttpResponse resposta;
  try {
    resposta = IdHTTP1.PostForm(ServerURL + "/ManagerAPIWeb/nfe/importa", {{"arquivo", arquivo}});
  } catch (const net::ENetError&) {
    ExibeResultado("Erro na comunicação com o Manager eDOC", clRed);
    return;
  }
  const std::string texto = resposta.Text();
  ExibeResultado(texto, clPurple);
  if (texto.find("OK") != std::string::npos)
    ExibeResultado("Atualize a pesquisa (F3), e importe Notas de Entrada.", clBlue);
}

std::string TF_Nota_Entrada_Novo::VersaoXML(const StringList& xml, const std::string& especie) {
  if (especie != "NFE") {
    CarregaXml(*XMLDocument1, xml);
    XMLDocument1->SetActive(true);
    VinculaDocumento(*XMLDocument1, "cteProc", "CTe", kNamespaceCTe);
    return XMLDocument1->DocumentElement().attribute("versao").value();
  }
  const std::string texto = xml.Text();
  if (texto.find("versao=\"2.00\"") != std::string::npos) return "2.00";
  std::string versao;
  if (texto.find("versao=\"3.10\"") != std::string::npos) versao = "3.10";
  if (texto.find("versao=\"4.00\"") != std::string::npos) versao = "4.00";
  return versao;
}

void TF_Nota_Entrada_Novo::AbreMapeamentoV3(const StringList& xml, const std::string& especie) {
  const std::string versao = VersaoXML(xml, especie);
  if (versao != "4.00" && versao != "3.00") {
    ExibeResultado("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!", clRed);
    Abort();
  }
  F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = CreateOwned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(*this);
  CarregaXml(*F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->XMLDocument1, xml);
  F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->ExecutaWS(especie);
}

void TF_Nota_Entrada_Novo::b_importa_notaClick(TObject* /*Sender*/) {
  const int quantidade = QuantidadeSelecionadaAutorizada();
  if (quantidade == 0) {
    ExibeResultado("Nenhuma nota foi selecionada para gerar a entrada!", clRed);
    Abort();
  }
  if (quantidade > 10) {
    ExibeResultado("Não é permitido selecionar mais que 10 notas simultaneamente!", clRed);
    Abort();
  }
  data::Database& banco = Q_ImportaXML.GetDatabase();
  if (banco.InTransaction()) banco.Commit();
  redtResultado->Clear();

  // The rows are read off the grid first, in screen order: the imports write invoices while the
  // list stays as it was until the search at the end.
  struct Documento {
    std::string chave, xml, evento, especie;
  };
  std::vector<Documento> documentos;
  for (int record : view_ImportacaoXml->DisplayOrder()) {
    const auto valor = [&](const char* campo) { return VarToStr(view_ImportacaoXml->RecordValue(record, campo)); };
    if (valor("CHECK") != "1" || UpperCase(valor("SITUACAO")) != "AUTORIZADA") continue;
    documentos.push_back({valor("CHAVE"), valor("XML"), valor("EVENTO"), valor("ESPECIE")});
  }
  const double empresa = EmpresaSelecionada();
  for (const Documento& documento : documentos) {
    if (documento.xml == "Não") {
      ExibeResultado("XML não encontrado! Chave de acesso: " + documento.chave, clRed);
    } else if (EventoImpedeEntrada(documento.evento)) {
      ExibeResultado("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da Operação\", "
                     "\"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: " + documento.chave,
                     clRed);
    } else {
      ImportaXmlChave(empresa, documento.chave, documento.especie);
      continue;
    }
    ExibeResultado("Não foi gerado Entrada para a Chave de acesso: " + documento.chave, clRed);
  }
  // Searched without clearing the log, which keeps the run's report.
  btnLocalizaClick(nullptr);
}

void TF_Nota_Entrada_Novo::ImportaXmlChave(double empresa, const std::string& chave, const std::string& especie) {
  AbreParametrosEDoc(empresa);
  const auto erro = [&](const std::exception& e) {
    ExibeResultado("Erro ao importar XML: " + std::string(e.what()) + " - Chave de Acesso: " + chave, clRed);
  };
  // The mapping screen of this key, released when the import ends, also on a refusal.
  Owned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> tela;
  struct Libera {
    ~Libera() { F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr; }
  } libera;
  StringList xml;
  try {
    const Variant arquivo = ValorSQL(kSqlXmlDaChave, {{"CHAVE", Variant(Trim(chave))}});
    if (arquivo.IsNullOrEmpty()) {
      ExibeResultado("Erro ao importar XML da Chave de Acesso: " + chave + " não encontrada!", clRed);
      Abort();
    }
    xml.Add(arquivo.AsString());
    if (especie == "CTE") {
      AbreMapeamentoV3(xml, especie);
      tela.reset(F_Nota_Entrada_DE_PARA_Produtos_V3_Novo);
    }
  } catch (const std::exception& e) {
    erro(e);
    return;
  }

  const std::string uf = Q_ParametrosEDoc.FieldByName("UF").AsString();
  if (especie == "NFE") {
    try {
      if (VersaoXML(xml, especie) != "4.00") {
        ExibeResultado("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: " +
                           chave,
                       clRed);
        Abort();
      }
      tela.reset(CreateOwned<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(*this));
      F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = tela.get();
      tela->CodigoEmpresa = empresa;
      tela->UfEmpresa = uf;
      tela->nChaveAcesso = chave;
      CarregaXml(*tela->XMLDocument1, xml);
      tela->ExecutaWS("NFE");
    } catch (const std::exception& e) {
      erro(e);
      return;
    }
  }

  // A document the authority did not authorise is told and the run goes on with the next one; one
  // already booked in the company ends the run. The save looks for the key again under the write
  // lock.
  try {
    VerificaProtocolo(tela->XMLDocument1->DocumentElement(), especie == "CTE");
  } catch (const std::exception& e) {
    erro(e);
    return;
  }
  if (const std::string lancada = NotaComAMesmaChave(empresa, chave); !lancada.empty()) {
    ExibeResultado(lancada, clRed);
    Abort();
  }
  if (especie == "NFE") {
    const Variant fornecedor = ValorSQL(kSqlFornecedorEmitente, {{"CNPJ", Variant(tela->CNPJEmitente)}});
    if (fornecedor.IsNullOrEmpty()) {
      ExibeResultado("Fornecedor não cadastrado! Chave de Acesso: " + chave, clRed);
      Abort();
    }
    tela->codigo_fornecedor = fornecedor.AsDouble();
  }

  const std::string versao = VersaoXML(xml, especie);
  if (!(especie == "NFE" && versao == "4.00") && !(especie == "CTE" && (versao == "3.00" || versao == "4.00"))) {
    ExibeResultado("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: " +
                       chave,
                   clRed);
    Abort();
  }
  // The user maps the products and saves the invoice on the mapping screen.
  tela->CodigoEmpresa = empresa;
  tela->UfEmpresa = uf;
  tela->nChaveAcesso = chave;
  tela->nEspecie = especie;
  tela->ShowModal();
}

}  // namespace korva::purchasing
