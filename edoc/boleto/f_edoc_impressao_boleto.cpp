#include "edoc/boleto/f_edoc_impressao_boleto.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "edoc/boleto/boleto_interno.h"
#include "edoc/boleto/boleto_sql.h"
#include "edoc/boleto/regras_boleto.h"
#include "edoc/manager/edoc_form.h"
#include "frame/files/folders.h"
#include "frame/files/pdf_files.h"
#include "frame/files/shell_files.h"
#include "frame/forms/toolbar_strip.h"
#include "frame/korva_lookups.h"
#include "frame/korva_queries.h"
#include "frame/utils/string_utils.h"
#include "platform/base/file_writes.h"
#include "platform/base/format.h"
#include "platform/os/folders.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"

namespace korva::edoc {

bool& AvisoEnderecoMostrado() {
  static bool mostrado = false;
  return mostrado;
}

TServicosBoleto& ServicosBoleto() {
  static TServicosBoleto servicos;
  return servicos;
}

namespace {

// Every digit of the current date and time as text ("17/12/2025 21:38:05" gives 17122025213805).
std::string DigitosAgora() { return SoNumeros(DateTimeToStr(Now())); }

Bytes LeArquivo(const std::string& caminho) {
  std::ifstream file(caminho, std::ios::binary);
  if (!file) throw Exception("Não foi possível ler o boleto gerado \"" + caminho + "\".");
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void EscreveArquivo(const std::string& caminho, const Bytes& conteudo) {
  WriteWholeFile(caminho, std::string_view(reinterpret_cast<const char*>(conteudo.data()), conteudo.size()),
                 "Não foi possível gravar o boleto \"" + caminho + "\".");
}

bool TemTexto(const std::string& texto) { return !TiraBrancos(texto).empty(); }

}  // namespace

KORVA_REGISTER_FORM(TF_eDocImpressaoBoleto);

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(TComponent* owner) : TFilter(owner) {
  Caption = "Detalhe Nota Faturada";
  B_OK->Visible = false;
  B_OK->Enabled = false;
  B_Cancela->Visible = false;
  B_Cancela->Enabled = false;
  b_Sair = AddToolbarButton(*this, ToolBar1, "b_Sair", "&Sair");
  b_Sair->OnClick = [this](TObject* sender) { b_SairClick(sender); };

  Q_Impressao_Boleto_Laser.Name = "Q_Impressao_Boleto_Laser";
  Q_Impressao_Boleto_Laser.SQL.SetText(SqlBoletoLaser());
  Q_Impressao_Boleto_Avulsa_Laser.Name = "Q_Impressao_Boleto_Avulsa_Laser";
  Q_Impressao_Boleto_Avulsa_Laser.SQL.SetText(SqlBoletoAvulsoLaser());
  Q_Parametros.Name = "Q_Parametros";
  Q_Parametros.SQL.SetText(kSqlParametros);
  Q_ParametrosFinanceiro.Name = "Q_ParametrosFinanceiro";
  Q_ParametrosFinanceiro.SQL.SetText(kSqlParametrosFinanceiro);
  Q_DadosCedente.Name = "Q_DadosCedente";
  Q_DadosCedente.SQL.SetText(kSqlDadosCedente);
  Q_Observacao_Banco.Name = "Q_Observacao_Banco";
  Q_Observacao_Banco.SQL.SetText(kSqlObservacaoBanco);
  Q_AgenciaBoleto.Name = "Q_AgenciaBoleto";
  Q_AgenciaBoleto.SQL.SetText(kSqlAgenciaBoleto);
  qryDadosEmail.Name = "qryDadosEmail";
  qryDadosEmail.SQL.SetText(kSqlDadosEmail);
  qryEntidade.Name = "qryEntidade";
  qryEntidade.SQL.SetText(kSqlEntidade);
  Q_Duplicata.Name = "Q_Duplicata";
  MontaRelatorioDuplicata();

  OnCreate = [this](TObject* sender) { FormCreate(sender); };
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_eDocImpressaoBoleto::FormCreate(TObject* /*Sender*/) {
  AvisoEnderecoMostrado() = false;
  Empresa = 0;
  ID_SERASA_PEFIN_ITEM = 0;
  Imprimir = 1;
  Faturamento = 0;
  sql_boleto_laser = Q_Impressao_Boleto_Laser.SQL.Text();
  sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser.SQL.Text();
  const Variant metodo = ValorConfig("CALCULO_FATURAMENTO");
  Metodo_Faturamento = metodo.IsNullOrEmpty() ? "" : metodo.AsString();
  Calculo_Mora = ValorConfig("CALCULO_MORA");
  Calculo_Multa = ValorConfig("CALCULO_MULTA");
}

void TF_eDocImpressaoBoleto::FormShow(TObject* /*Sender*/) { ObservacaoDiasProtesto = 0; }

void TF_eDocImpressaoBoleto::b_SairClick(TObject* /*Sender*/) { Close(); }

void TF_eDocImpressaoBoleto::Reporta(const std::string& texto, TMsgDlgType tipo, const std::string& motivo) {
  if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(texto);
  if (Faturamento == 1) throw EBoletoNaoGerado(TitulosRestantes(), motivo.empty() ? texto : motivo);
  MessageDlg(texto, tipo, {mbOK});
  Abort();
}

std::vector<double> TF_eDocImpressaoBoleto::TitulosRestantes() {
  data::Query& Q = Q_Impressao_Boleto_Laser;
  std::vector<double> titulos;
  if (!Q.Active()) return titulos;
  for (; !Q.Eof(); Q.Next()) titulos.push_back(Q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat());
  return titulos;
}

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel) {
  std::string origem = "A";
  std::string operacao = "N";
  if (Operacao == opVisualizar) {
    operacao = "I";
    if (F_eDoc != nullptr && F_eDoc->Visible && F_eDoc->TabSheetNFSe->Visible) origem = "M";
  }
  return GerarBoleto(origem, operacao, 0, DateOf(Now()), "", false, Enviar, SomenteLinhaDigitavel);
}

std::string TF_eDocImpressaoBoleto::TextoSelecao() const {
  const bool avulso = F_eDoc != nullptr && F_eDoc->Visible && (F_eDoc->TabSheetNFe->Visible || F_eDoc->TabSheetNFSe->Visible);
  return avulso ? sql_boleto_avulso : sql_boleto_laser;
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const std::string& Origem, const std::string& Operacao, int OpcaoValor,
                                         TDateTime DataBase, const std::string& Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel) {
  // 1. Lists, flags and the selection.
  StringList boletos;
  bool resultado = true;
  bool imprimeAoFinal = false;
  data::Query& Q = Q_Impressao_Boleto_Laser;
  Q.Close();
  Q.SQL.Clear();
  VDivergenciaHomologacao = false;

  // 2, 3. The text, its selection block and its order.
  std::string texto = AtivaBlocoSQLTexto(TextoSelecao(), {"CRITERIO-00", "CRITERIO-01"}, false);
  if (Origem == "A") {
    texto = AtivaBlocoSQLTexto(texto, {"CRITERIO-01"}, true) + " ORDER BY t.nota_saida, t.sequencial_titulo_receber ";
  } else {
    texto = AtivaBlocoSQLTexto(texto, {"CRITERIO-00"}, true) + " ORDER BY t.sequencial_titulo_receber ";
  }
  Q.SQL.SetText(texto);
  Q.ClearFields();
  Q.AddField("DATA_VENCIMENTO", data::ftDateTime);

  // 4. Parameters, open.
  Q.ParamByName("DATA_BASE").SetAsDateTime(DataBase);
  Q.ParamByName("OPCAO_VALOR").SetAsInteger(OpcaoValor);
  Q.Open();
  Q.First();
  if (Q.IsEmpty()) Reporta("Não há boletos a serem impressos!");

  // 5. The first row names a bank and an account.
  if (!TemTexto(Q.FieldByName("SUPPLIER_CODIGO_AUTORIZACAO").AsString())) {
    if (Q.FieldByName("CODIGO_BANCO").IsNull()) {
      Reporta("O título referente a nota " + Q.FieldByName("NOTA_SAIDA").AsString() +
              " não esta relacionado a nenhum banco!");
    }
    if (Q.FieldByName("CONTA_CORRENTE_DEFAULT").IsNull()) {
      Reporta("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
    }
  }

  // 6. PDF merging is done in-process (qpdf): there is no outside merge tool to install.
  // 7. Parameters and beneficiary company of the run.
  Q_ParametrosFinanceiro.Close();
  Q_ParametrosFinanceiro.ParamByName("CODIGO_EMPRESA").SetValue(Q.FieldByName("CODIGO_EMPRESA").AsVariant());
  Q_ParametrosFinanceiro.Open();
  AbreDadosEmpresa(Q_Parametros, Q_DadosCedente, Q);

  // 8. Each title.
  for (; !Q.Eof(); Q.Next()) {
    const double titulo = Q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    // a.
    if (Q.FieldByName("SITUACAO_APROVACAO").AsString() != "A" && !SomenteLinhaDigitavel) {
      // A title of an outbound note waits for the note; one typed by hand waits for its own approval.
      if (Q.FieldByName("NOTA_SAIDA").IsNull())
        Reporta("Atenção! Não é permitido gerar Boleto do Título a Receber " + Q.FieldByName("NUMERO_TITULO").AsString() +
                ", que não está aprovado!");
      Reporta("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!");
    }
    // b.
    bool envia = Enviar;
    bool lista = true;
    if (Origem == "A" && Enviar && Q.FieldByName("NAO_EMITE_BOLETO_FATURAMENTO").AsInteger() == 1) {
      envia = false;
      lista = false;
    } else if (FEnviaBoletoApenasSeNaoExistir == 1 && ExisteBoletoGerado(titulo)) {
      lista = false;
      imprimeAoFinal = false;
    } else {
      imprimeAoFinal = true;
    }
    // c, d.
    V_DadosAgenciaBoleto.clear();
    V_PostoAgencia.clear();
    V_ObservacaoBoleto.clear();
    if (TemTexto(Q.FieldByName("SUPPLIER_CODIGO_AUTORIZACAO").AsString())) regerar = false;

    // e. The stored boleto.
    std::string caminho;
    if (!regerar) {
      caminho = carregarBoleto(titulo);
      if (!caminho.empty()) {
        if (Operacao == "N") {
          if (!GerarNotificacaoEnvioBoleto(titulo, envia)) {
            resultado = false;
            imprimeAoFinal = false;
          } else {
            resultado = true;
          }
        } else {
          resultado = true;
        }
      }
    }

    // f. A new boleto.
    if (regerar || caminho.empty()) {
      VDivergenciaHomologacao = false;
      const TTextosBoleto textos = PreencheBoleto(OpcaoValor);
      if (ImpressaoBoletoPelaTelaTituloReceber) {
        const auto& divergencia = ServicosBoleto().divergenciaHomologacao;
        if (!divergencia) Reporta("Validação da homologação de boletos não disponível.");
        VDivergenciaHomologacao = divergencia(*this);
      }
      if (!VDivergenciaHomologacao) {
        try {
          caminho = os::SafeJoin(PastaTemporaria(), NomeArquivoValido("Tit" + NumeroBoletoTitulo + gbBoleto.NumeroDocumento +
                                                                      DigitosAgora() + ".pdf"));
          const std::vector<std::string> instrucoes = gbBoleto.GerarPDF(caminho);
          GravaBoletoGerado(caminho, Origem, titulo, Q.FieldByName("VALOR").AsFloat(), Justificativa, textos, instrucoes);
          resultado = true;
          if (Origem == "A") {
            if (!GerarNotificacaoEnvioBoleto(titulo, envia)) {
              imprimeAoFinal = false;
              resultado = false;
            }
          } else {
            GerarNotificacaoEnvioBoleto(titulo, caminho, envia);
            resultado = true;
          }
        } catch (...) {
          resultado = false;
          throw;
        }
      } else {
        caminho.clear();
      }
    }

    // g.
    if (lista && !caminho.empty()) boletos.Add(caminho);
  }

  // 9. The final output.
  if (imprimeAoFinal && Faturamento == 0) resultado = ImprimeBoletosGerados(boletos);
  return resultado;
}

bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(double SequencialTitulo) {
  data::Query query;
  query.SQL.SetText(
      "SELECT COUNT(*) quantidade FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = :titulo");
  query.ParamByName("titulo").SetAsFloat(SequencialTitulo);
  query.Open();
  return query.FieldByName("QUANTIDADE").AsInteger() > 0;
}

bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const std::string& caminho, const std::string& origem, double titulo,
                                               double valor, const std::string& justificativa, const TTextosBoleto& textos,
                                               const std::vector<std::string>& instrucoes) {
  const Bytes conteudo = LeArquivo(caminho);
  const std::string nome = std::filesystem::path(caminho).filename().string();
  data::Query grava;
  if (ID_SERASA_PEFIN_ITEM == 0) {
    std::string mensagem;
    for (const std::string& linha : instrucoes) mensagem += (mensagem.empty() ? "" : "\r\n") + linha;
    grava.SQL.SetText(
        "INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,"
        " boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto, linha_instrucao_1, linha_instrucao_2,"
        " linha_instrucao_3, linha_instrucao_4, linha_instrucao_5, linha_instrucao_6, linha_instrucao_7,"
        " linha_instrucao_8, mensagem_completa, justificativa)"
        " VALUES (korva_fin.sq_titulo_receber_boleto.NEXTVAL, :titulo, :nome_arquivo, :boleto, USER, SYSDATE, :origem,"
        " :valor, :l1, :l2, :l3, :l4, :l5, :l6, :l7, :l8, :mensagem, :justificativa)");
    grava.ParamByName("titulo").SetAsFloat(titulo);
    grava.ParamByName("nome_arquivo").SetAsString(nome);
    grava.ParamByName("boleto").SetAsBlob(conteudo);
    grava.ParamByName("origem").SetAsString(origem);
    grava.ParamByName("valor").SetAsFloat(valor);
    for (int i = 0; i < 8; ++i) grava.ParamByName("l" + std::to_string(i + 1)).SetAsString(textos.linhas[i]);
    grava.ParamByName("mensagem").SetAsString(mensagem);
    grava.ParamByName("justificativa").SetAsString(justificativa);
    grava.ExecSQL();
    data::Query linha;
    linha.SQL.SetText(
        "UPDATE korva_fin.titulo_receber SET linha_digitavel_boleto = :linha WHERE sequencial_titulo_receber = :titulo");
    linha.ParamByName("linha").SetAsString(textos.linhaDigitavel);
    linha.ParamByName("titulo").SetAsFloat(titulo);
    linha.ExecSQL();
    return true;
  }
  grava.SQL.SetText(
      "UPDATE korva_fin.serasa_pefin_item SET boleto_impresso = :boleto, nome_arquivo = :nome_arquivo,"
      " linha_digitavel = :linha, linha_instrucao_1 = :l1, linha_instrucao_2 = :l2, linha_instrucao_3 = :l3,"
      " linha_instrucao_4 = :l4, linha_instrucao_5 = :l5, linha_instrucao_6 = :l6, linha_instrucao_7 = :l7,"
      " linha_instrucao_8 = :l8, local_pagamento = :local_pagamento WHERE id_serasa_pefin_item = :item");
  grava.ParamByName("boleto").SetAsBlob(conteudo);
  grava.ParamByName("nome_arquivo").SetAsString(nome);
  grava.ParamByName("linha").SetAsString(textos.linhaDigitavel);
  for (int i = 0; i < 8; ++i) grava.ParamByName("l" + std::to_string(i + 1)).SetAsString(textos.linhas[i]);
  grava.ParamByName("local_pagamento").SetAsString(textos.localPagamento);
  grava.ParamByName("item").SetAsFloat(ID_SERASA_PEFIN_ITEM);
  grava.ExecSQL();
  return true;
}

std::string TF_eDocImpressaoBoleto::NomeArquivoBoleto(double SequencialTitulo) {
  return "Tit" + FloatToStr(SequencialTitulo) + DigitosAgora() + ".pdf";
}

std::string TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
  try {
    data::Query query;
    query.SQL.SetText(
        "SELECT boleto_impresso, nome_arquivo FROM korva_fin.titulo_receber_boleto"
        " WHERE sequencial_titulo_receber = :titulo ORDER BY data_criacao DESC, id_titulo_receber_boleto DESC");
    query.ParamByName("titulo").SetAsFloat(SequencialTitulo);
    query.Open();
    if (query.IsEmpty()) return "";
    // A stored name is data: only a plain file name is used, so the file stays in the temporary
    // folder; any other name is replaced by a generated one.
    std::string nome = TiraBrancos(query.FieldByName("NOME_ARQUIVO").AsString());
    std::string caminho;
    try {
      caminho = os::SafeJoin(PastaTemporaria(), nome);
    } catch (const Exception&) {
      caminho = os::SafeJoin(PastaTemporaria(), NomeArquivoBoleto(SequencialTitulo));
    }
    EscreveArquivo(caminho, query.FieldByName("BOLETO_IMPRESSO").AsBytes());
    return caminho;
  } catch (const std::exception&) {
    return "";
  }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
  try {
    const std::string caminho = carregarBoleto(SequencialTitulo);
    if (caminho.empty()) return false;
    if (Visualizar) {
      AbreArquivo(caminho);
    } else {
      ImprimeArquivo(caminho);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const StringList& Boletos) {
  try {
    data::Query modo;
    modo.SQL.SetText(
        "SELECT modo_emissao_documento_edoc FROM korva_rh.funcionario WHERE TRIM(username) = TRIM(USER)");
    modo.Open();
    const bool visualiza = !modo.IsEmpty() && modo.FieldByName("MODO_EMISSAO_DOCUMENTO_EDOC").AsString() == "V";
    const std::string juntado = Boletos.Empty() ? std::string() : JuntaPDFs(Boletos, "Merge.pdf");
    if (juntado.empty()) {
      if (ImpressaoBoletoPelaTelaTituloReceber) return false;
      MessageDlg("Nenhum Boleto a Ser Impresso!", mtInformation, {mbOK});
      return true;
    }
    if (visualiza || Imprimir == 0) {
      AbreArquivo(juntado);
    } else {
      ImprimeArquivo(juntado);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace korva::edoc
