// The CT-e and MDF-e the service issued for the load, fetched into the registration rows with
// their XML and PDF, and the stored PDFs merged to be printed or viewed.
#include <fstream>

#include "frame/files/pdf_files.h"
#include "frame/files/shell_files.h"
#include "integrations/multicte/f_multicte.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/base64.h"
#include "platform/os/folders.h"

namespace korva::integrations {

namespace {

std::string NumeroTexto(double valor) { return std::to_string(static_cast<long long>(valor)); }

// The date part of a date written in the local format.
TDateTime DataEmissao(const std::string& texto) { return static_cast<double>(static_cast<long long>(StrToDateTime(texto))); }

Bytes BytesBase64(const std::string& texto) {
  const std::string bytes = net::Base64Decode(texto);
  return Bytes(bytes.begin(), bytes.end());
}

// A situation the service sent outside the letter table leaves the stored letter as it was (the
// statement keeps the column when the parameter is null); a situation left out of the answer
// reads as the enumeration's first value and so has its letter.
void BindSituacao(data::Param& parametro, const std::string& letra) {
  if (letra.empty())
    parametro.Clear();
  else
    parametro.SetAsString(letra);
}

const char* const kSqlCTe =
    "UPDATE KORVA_VEN.ITEM_MULTICTE SET CTE_NUMERO = :CTE_NUMERO, CTE_SERIE = :CTE_SERIE, "
    "CTE_CHAVE_ACESSO = :CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO = :CTE_DATA_EMISSAO, "
    "CTE_SITUACAO = NVL(:CTE_SITUACAO, CTE_SITUACAO), "
    "CTE_XML = :CTE_XML, CTE_PDF = :CTE_PDF WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO";
const char* const kSqlMDFe =
    "UPDATE KORVA_VEN.ROMANEIO_MULTICTE SET MDFE_NUMERO = :MDFE_NUMERO, MDFE_SERIE = :MDFE_SERIE, "
    "MDFE_CHAVE_ACESSO = :MDFE_CHAVE_ACESSO, MDFE_DATA_EMISSAO = :MDFE_DATA_EMISSAO, "
    "MDFE_SITUACAO = NVL(:MDFE_SITUACAO, MDFE_SITUACAO), "
    "MDFE_PDF = :MDFE_PDF WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO";

}  // namespace

std::string LetraSituacaoCTe(int valor, const std::string& atual) {
  static const char* const letras[] = {"A", "C", "G", "R", "P", "T", "C", "I", "P", "P",
                                       "R", "P", "P", "P", "P", "P", "P", "C"};
  if (valor < 0 || valor >= static_cast<int>(std::size(letras))) return atual;
  return letras[valor];
}

std::string LetraSituacaoMDFe(int valor, const std::string& atual) {
  static const char* const letras[] = {"P", "D", "P", "P", "A", "P", "A", "P", "C", "D", "P", "P", "P"};
  if (valor < 0 || valor >= static_cast<int>(std::size(letras))) return atual;
  return letras[valor];
}

// One fetch: the call, its judgement and log, then each item of the page written by `grava`.
void TF_MultiCTe::BuscaDocumentos(const std::string& operacao, const std::string& inicio, const std::string& sucesso,
                                  const std::function<std::unique_ptr<contratos::ObjetoContrato>(int, int)>& chama,
                                  const std::function<void(const contratos::ObjetoContrato&, int)>& grava) {
  try {
    exibirLog(inicio, clBlack);
    exibirLog(" ", clBlack);
    const int protocolo = static_cast<int>(Q_Romaneio.FieldByName("PROTOCOLO_INTEGRACAO").AsInteger());
    const std::unique_ptr<contratos::ObjetoContrato> retorno = chama(protocolo, Q_NotasFiscais.RecordCount());
    if (!retorno) throw Exception("Resposta sem " + operacao + "Result.");
    const long long codigo = retorno->Inteiro("CodigoMensagem");
    const std::string mensagem = retorno->Texto("Mensagem");
    const std::string romaneio = NumeroTexto(FSequencialRomaneio);
    const std::string identificador =
        operacao + ": Romaneio(" + romaneio + ") Protocolo Integracao (" + std::to_string(protocolo) + ")";
    if (codigo < 0 || codigo > 299) {
      GravarLogIntegracao(operacao, romaneio, *FXMLResponse, *FXMLRequest, true,
                          std::to_string(codigo) + " - " + mensagem, identificador);
      throw Exception("Código Retorno: " + std::to_string(codigo) + " Mensagem: " + mensagem);
    }
    // The answer carries the documents in Base64: its text is not kept in the log.
    FXMLResponse->str("");
    FXMLResponse->clear();
    GravarLogIntegracao(operacao, romaneio, *FXMLResponse, *FXMLRequest, false,
                        std::to_string(codigo) + " - " +
                            (mensagem.empty() ? "Integração realizada com sucesso!" : mensagem),
                        identificador);
    exibirLog(sucesso, clGreen);
    exibirLog(" ", clBlack);
    // An accepted answer without a page is an empty page: nothing to store, and the call was logged
    // as the success it is.
    if (const contratos::ObjetoContrato* pagina = retorno->Objeto("Objeto")) {
      const long long total = pagina->Inteiro("NumeroTotalDeRegistro");
      const std::vector<contratos::ItemContrato>& itens = pagina->Itens("Itens");
      for (size_t i = 0; static_cast<long long>(i) < total && i < itens.size(); ++i)
        if (itens[i].objeto) grava(*itens[i].objeto, protocolo);
    }
  } catch (...) {
    B_LocalizaClick(nullptr);
    throw;
  }
  B_LocalizaClick(nullptr);
}

void TF_MultiCTe::BuscaCTesMultiCTE() {
  BuscaDocumentos(
      "BuscarCTesPorCarga", "Iniciando Busca de CTEs por Carga.", "Busca de CTEs por Carga realizada com sucesso!",
      [this](int protocolo, int limite) {
        return contratos::GetICTe(false, EnderecoServico(kServicoCTe), CriarClienteSOAP())
            ->BuscarCTesPorCarga(protocolo, "Todos", 0, limite);
      },
      [](const contratos::ObjetoContrato& cte, int /*protocolo*/) {
        // A CT-e without an order protocol matches no order row.
        const std::vector<contratos::ItemContrato>& pedidos = cte.Itens("ProtocolosDePedidos");
        if (pedidos.empty()) return;
        data::Query atualiza;
        atualiza.SQL.SetText(kSqlCTe);
        atualiza.ParamByName("CTE_NUMERO").SetAsInteger(static_cast<int>(cte.Inteiro("Numero")));
        atualiza.ParamByName("CTE_SERIE").SetAsInteger(static_cast<int>(cte.Inteiro("Serie")));
        atualiza.ParamByName("CTE_CHAVE_ACESSO").SetAsString(cte.Texto("Chave"));
        atualiza.ParamByName("CTE_DATA_EMISSAO").SetAsDate(DataEmissao(cte.Texto("DataEmissao")));
        BindSituacao(atualiza.ParamByName("CTE_SITUACAO"), LetraSituacaoCTe(cte.Ordinal("SituacaoCTeSefaz"), ""));
        atualiza.ParamByName("CTE_XML").SetAsString(Cp1252ToUtf8(Utf8ToCp1252(cte.Texto("XML"))));
        atualiza.ParamByName("CTE_PDF").SetAsBlob(BytesBase64(cte.Texto("PDF")));
        atualiza.ParamByName("PROTOCOLO_INTEGRACAO").SetAsString(pedidos.front().texto);
        atualiza.ExecSQL();
      });
}

void TF_MultiCTe::BuscaMDFesMultiCTE() {
  BuscaDocumentos(
      "BuscarMDFesPorCarga", "Iniciando Busca de MDFes por Carga.", "Busca de MDFes por Carga realizada com sucesso!",
      [this](int protocolo, int limite) {
        return contratos::GetIMDFe(false, EnderecoServico(kServicoMDFe), CriarClienteSOAP())
            ->BuscarMDFesPorCarga(protocolo, "PDF", 0, limite);
      },
      [](const contratos::ObjetoContrato& mdfe, int protocolo) {
        data::Query atualiza;
        atualiza.SQL.SetText(kSqlMDFe);
        atualiza.ParamByName("MDFE_NUMERO").SetAsInteger(static_cast<int>(mdfe.Inteiro("Numero")));
        atualiza.ParamByName("MDFE_SERIE").SetAsInteger(static_cast<int>(mdfe.Inteiro("Serie")));
        atualiza.ParamByName("MDFE_CHAVE_ACESSO").SetAsString(mdfe.Texto("Chave"));
        atualiza.ParamByName("MDFE_DATA_EMISSAO").SetAsDate(DataEmissao(mdfe.Texto("DataEmissao")));
        BindSituacao(atualiza.ParamByName("MDFE_SITUACAO"), LetraSituacaoMDFe(mdfe.Ordinal("StatusMDFe"), ""));
        atualiza.ParamByName("MDFE_PDF").SetAsBlob(BytesBase64(mdfe.Texto("PDF")));
        atualiza.ParamByName("PROTOCOLO_INTEGRACAO").SetAsInteger(protocolo);
        atualiza.ExecSQL();
      });
}

int TF_MultiCTe::ContaNotasSelecionadas() {
  int selecionadas = 0;
  for (int row = 0; row < cxGridNotasFiscais->RowCount(); ++row) {
    const int record = cxGridNotasFiscais->RowRecordIndex(row);
    if (record >= 0 && cxGridNotasFiscais->RecordValue(record, "SEL").AsInteger() == 1) ++selecionadas;
  }
  return selecionadas;
}

std::string TF_MultiCTe::GravaPDFTemporario(double id, int documento) {
  data::Query arquivo;
  arquivo.SQL.SetText(documento == 0
                          ? "SELECT IM.CTE_PDF ARQUIVO, 'CTe_' || IM.CTE_NUMERO NOME_ARQUIVO FROM KORVA_VEN.ITEM_MULTICTE IM "
                            "WHERE IM.ID_ITEM_MULTICTE = :ID_DOCUMENTO"
                          : "SELECT RM.MDFE_PDF ARQUIVO, 'MDFe_' || RM.MDFE_NUMERO NOME_ARQUIVO FROM "
                            "KORVA_VEN.ROMANEIO_MULTICTE RM WHERE RM.ID_ROMANEIO_MULTICTE = :ID_DOCUMENTO");
  arquivo.ParamByName("ID_DOCUMENTO").SetAsInteger(static_cast<int>(id));
  arquivo.Open();
  if (arquivo.IsEmpty()) return "";
  try {
    const std::string caminho = os::TempFolder() + "/" + Trim(arquivo.FieldByName("NOME_ARQUIVO").AsString()) + ".PDF";
    const Bytes bytes = arquivo.FieldByName("ARQUIVO").AsBytes();
    WriteWholeFile(caminho, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                   "não foi possível escrever " + caminho);
    return caminho;
  } catch (const std::exception& erro) {
    throw Exception(std::string("Falha ao gravar o arquivo PDF. ") + erro.what());
  }
}

void TF_MultiCTe::AbrePDFMultiCTE(int acao, int documento) {
  StringList arquivos;
  if (documento == 0) {
    if (ContaNotasSelecionadas() == 0)
      throw Exception("Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe");
    for (int row = 0; row < cxGridNotasFiscais->RowCount(); ++row) {
      const int record = cxGridNotasFiscais->RowRecordIndex(row);
      if (record < 0 || cxGridNotasFiscais->RecordValue(record, "SEL").AsInteger() != 1) continue;
      if (cxGridNotasFiscais->RecordValue(record, "CTE_NUMERO").AsDouble() <= 0) continue;
      const std::string caminho = GravaPDFTemporario(cxGridNotasFiscais->RecordValue(record, "ID_ITEM_MULTICTE").AsDouble(), 0);
      if (!caminho.empty()) arquivos.Add(caminho);
    }
  } else {
    const std::string caminho = GravaPDFTemporario(Q_Romaneio.FieldByName("ID_ROMANEIO_MULTICTE").AsFloat(), 1);
    if (!caminho.empty()) arquivos.Add(caminho);
  }
  if (arquivos.Count() == 0) throw Exception("Nenhum arquivo pdf foi gerado.");
  const std::string juntado = JuntaPDFs(arquivos, "Merge.pdf");
  if (juntado.empty()) throw Exception("Nenhum arquivo pdf foi gerado.");
  if (acao == 0)
    ImprimeArquivo(juntado);
  else
    AbreArquivo(juntado);
}

void TF_MultiCTe::AbrePDFComLog(TButton* botao, int acao, int documento, const std::string& erroTexto) {
  if (!botao->Enabled) return;
  try {
    AbrePDFMultiCTE(acao, documento);
  } catch (const std::exception& erro) {
    exibirLog(" ", clBlack);
    exibirLog(erroTexto + erro.what() + "\r\n)", clRed);
  }
}

}  // namespace korva::integrations
