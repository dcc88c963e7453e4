// The receivables list: the report of one hand-typed receivable ("Título a Receber Manual"),
// kept as a PDF in the receivable's attachment when the receivable is sent for approval.
#include <optional>

#include "finance/receivables/f_titulo_receber_novo.h"
#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "platform/base/exceptions.h"
#include "platform/print/document_delivery.h"
#include "platform/print/report_page.h"
#include "platform/print/report_pdf.h"

namespace korva::finance {

namespace {

// The inner joins decide whether there is a report at all: a receivable whose company has no row
// in empresas_permitidas, or whose species or empenho row is missing, returns nothing. The left
// joins keep it when an optional party is absent. Oracle concatenates a null as nothing, so
// without the CASE a receivable with no customer would print a lone " - ". The MAX subquery yields
// exactly one row, so joining it on 1 = 1 neither drops nor repeats the receivable.
const char* const kSqlRelatorioTituloReceber = R"(SELECT /*PRG #4049*/ T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO,
       '(' || TO_CHAR(EL.CODIGO_EMPRESA, 'fm00') || ') ' || EL.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,
       '(' || TO_CHAR(E.CODIGO_EMPRESA, 'fm00') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       ESP.CODIGO_ESPECIE || ' - ' || ESP.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       CASE WHEN C.CODIGO_CLIENTE IS NOT NULL THEN C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL END RAZAO_SOCIAL_CLIENTE,
       CASE WHEN CEM.CODIGO_CLIENTE IS NOT NULL THEN CEM.CODIGO_CLIENTE || ' - ' || CEM.RAZAO_SOCIAL END RAZAO_SOCIAL_EMITENTE,
       CASE WHEN R.CODIGO_REPRESENTANTE IS NOT NULL THEN R.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL END RAZAO_SOCIAL_REPRESENTANTE,
       EMP.CODIGO_EMPENHO || ' - ' || EMP.DESCRICAO DESCRICAO_EMPENHO,
       CASE WHEN B.CODIGO_BANCO IS NOT NULL THEN B.CODIGO_BANCO || ' - ' || B.NOME END NOME_BANCO,
       CASE WHEN CC.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CC.NUMERO_CONTA || ' - ' || CC.NOME END NOME_CONTA_CORRENTE,
       T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, I.DESCRICAO DESCRICAO_INDICE,
       T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.DATA_DESCONTO, IMN.CIFRA CIFRA_MOEDA_NACIONAL, T.ABATIMENTO,
       korva_fin.pkg_titulo_receber.valor_atualizado(T.SEQUENCIAL_TITULO_RECEBER, :HOJE) VALOR_ATUALIZADO,
       T.USUARIO_CRIACAO || ' ' || TO_CHAR(T.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO,
       T.OBSERVACAO,
       'TR' || T.SEQUENCIAL_TITULO_RECEBER || '_' || TO_CHAR(SYSDATE, 'ddmmyyyy_hh24miss') ARQUIVO
  FROM korva_fin.titulo_receber T
 INNER JOIN korva.empresas_permitidas EP ON EP.CODIGO_EMPRESA = T.CODIGO_EMPRESA
 INNER JOIN korva_fis.empresa E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
 INNER JOIN korva_fis.empresa EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
 INNER JOIN korva_ger.empenho EMP ON EMP.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 INNER JOIN korva_fin.especie_titulo ESP ON ESP.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN korva_fin.cliente C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN korva_fin.cliente CEM ON CEM.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE
  LEFT JOIN korva_fin.representante R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE
  LEFT JOIN korva_fin.banco B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN korva_fin.conta_corrente CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN korva_fin.indice I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL FROM korva.config_korva) K ON 1 = 1
  LEFT JOIN korva_fin.indice IMN ON IMN.CODIGO_INDICE = K.MOEDA_NACIONAL
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE)";

// The attachment row of the receivable gets the report, inserted when there is none; committed.
const char* const kSqlGravaAnexo = R"(BEGIN
  UPDATE korva_fin.titulo_receber_anexo SET nome_relatorio = :NOME, relatorio_aprovacao = :RELATORIO
   WHERE sequencial_titulo_receber = :CHAVE;
  IF SQL%ROWCOUNT = 0 THEN
    INSERT INTO korva_fin.titulo_receber_anexo (id_titulo_receber_anexo, sequencial_titulo_receber, nome_relatorio,
                                                relatorio_aprovacao)
    VALUES (korva_fin.sq_titulo_receber_anexo.NEXTVAL, :CHAVE, :NOME, :RELATORIO);
  END IF;
  COMMIT;
END;)";

// The section after the semicolon formats negative values: 1234.5 gets grouped thousands and two
// decimals, and -1234.5 gets the same with its sign in front.
constexpr const char* kMascaraValor = "#,0.00;-#,0.00";
constexpr const char* kMascaraData = "dd/mm/yyyy";

// Caption and field of each line of the report, in two columns.
struct LinhaRelatorio {
  const char* rotulo;
  // Must match a column alias of kSqlRelatorioTituloReceber. It also ends the element names, so it
  // has to be unique within kLinhas.
  const char* campo;
  const char* mascara;
};

// Table order is print order. The 22 lines at 6 mm each take 132 mm, and a line added here pushes
// the ones below it down without further changes, provided its column is in the select.
constexpr LinhaRelatorio kLinhas[] = {
    {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM", ""},
    {"Chave", "CHAVE", ""},
    {"Número", "NUMERO_TITULO", ""},
    {"Empresa", "RAZAO_SOCIAL_EMPRESA", ""},
    {"Espécie", "DESCRICAO_ESPECIE_TITULO", ""},
    {"Cliente", "RAZAO_SOCIAL_CLIENTE", ""},
    {"Emitente", "RAZAO_SOCIAL_EMITENTE", ""},
    {"Agente", "RAZAO_SOCIAL_REPRESENTANTE", ""},
    {"Conta Contábil", "DESCRICAO_EMPENHO", ""},
    {"Banco", "NOME_BANCO", ""},
    {"Conta Corrente", "NOME_CONTA_CORRENTE", ""},
    {"Movimento", "DATA_EMISSAO", kMascaraData},
    {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", kMascaraData},
    {"Vencimento", "DATA_VENCIMENTO", kMascaraData},
    {"Moeda", "DESCRICAO_INDICE", ""},
    {"Valor", "VALOR", kMascaraValor},
    {"Multa", "MULTA", kMascaraValor},
    {"Mora Diária", "MORA_DIARIA", kMascaraValor},
    {"Desconto", "DESCONTO", kMascaraValor},
    {"Abatimento", "ABATIMENTO", kMascaraValor},
    {"Valor Atualizado", "VALOR_ATUALIZADO", kMascaraValor},
    {"Criação", "CRIACAO", ""},
};

}  // namespace

// Builds the fixed layout without opening the query. It has to run before GeraRelatorio, which
// looks up ppLogo and ppUsuario by the names given here and fills them in.
void TF_Titulo_Receber_Novo::construirRelatorio() {
  Q_RelatorioTituloReceber.Name = "Q_RelatorioTituloReceber";
  Q_RelatorioTituloReceber.SQL.SetText(kSqlRelatorioTituloReceber);

  print::Report& r = ppReport_Ocorrencia;
  r.DocumentName = "Título a Receber Manual";
  r.DataSet = &Q_RelatorioTituloReceber;
  // Sizes are in millimetres: 8.5 by 11 inches, with quarter-inch margins that leave 203.2 mm of
  // usable width. The rightmost element, the user name in the footer, ends at 197.
  r.Page.widthMm = 215.9;  // Letter
  r.Page.heightMm = 279.4;
  r.Page.marginLeftMm = r.Page.marginTopMm = r.Page.marginRightMm = r.Page.marginBottomMm = 6.35;

  r.HeaderBand.Height = 22;
  // Added without a picture; GeraRelatorio supplies the image data on the first run that finds a
  // logo.
  r.HeaderBand.AddImage("ppLogo", 0, 0, 30, 18);
  print::ReportElement& titulo = r.HeaderBand.AddLabel("ppTitulo", "Título a Receber Manual", 35, 5, 120, 8);
  titulo.Font.size = 14;
  titulo.Font.bold = true;

  double topo = 0;
  for (const LinhaRelatorio& linha : kLinhas) {
    r.DetailBand.AddLabel(std::string("ppRot_") + linha.campo, linha.rotulo, 0, topo, 40, 5).Font.bold = true;
    r.DetailBand.AddField(std::string("ppCampo_") + linha.campo, linha.campo, 42, topo, 140, 5).DisplayFormat =
        linha.mascara;
    // Compared as std::string because two const char* would compare addresses, not text. The
    // discount's limit date shares the discount line, at the same topo of 108 mm, so it takes no
    // line of its own.
    if (std::string(linha.campo) == "DESCONTO") {
      r.DetailBand.AddLabel("ppRotDataDesconto", "%        Até", 80, topo, 20, 5);
      r.DetailBand.AddField("ppDataDesconto", "DATA_DESCONTO", 102, topo, 30, 5).DisplayFormat = kMascaraData;
    }
    topo += 6;
  }
  r.DetailBand.AddLabel("ppRot_OBSERVACAO", "Observação", 0, topo, 40, 5).Font.bold = true;
  // The observation is a memo placed below the last table line, and it is bound through FieldName
  // because AddMemo receives no field.
  print::ReportElement& observacao = r.DetailBand.AddMemo("ppObservacao", 42, topo, 150, 5);
  observacao.FieldName = "OBSERVACAO";
  // Follows from the number of lines: topo is 132 after the loop, so the band is 138 mm high.
  r.DetailBand.Height = topo + 6;

  r.FooterBand.Height = 6;
  r.FooterBand.AddLabel("ppFamilia", "Korva - Sistemas Corporativos", 0, 0, 60, 5);
  r.FooterBand.AddLabel("ppLabelEmissao", "Emissão:", 62, 0, 15, 5);
  // In this mask nn stands for minutes, while mm in the date part stands for the month.
  r.FooterBand.AddSystemVariable("ppDataHora", print::SystemVariableKind::DateTime, 78, 0, 35, 5).DisplayFormat =
      "dd/mm/yyyy hh:nn";
  r.FooterBand.AddSystemVariable("ppPagina", print::SystemVariableKind::PageNumber, 115, 0, 20, 5).Caption =
      "Página: ";
  // Left blank here because the user is known only when the report is run.
  r.FooterBand.AddLabel("ppUsuario", "", 137, 0, 60, 5);
}

// GeraArquivo 1 stores the PDF in the attachment and any other value opens the preview. Data is
// the day for which the database works out the updated value, and Chave selects the receivable.
void TF_Titulo_Receber_Novo::GeraRelatorio(int GeraArquivo, TDateTime Data, double Chave) {
  // Closed first so that Open runs again with the new key and date instead of keeping the rows of
  // the previous receivable.
  Q_RelatorioTituloReceber.Close();
  Q_RelatorioTituloReceber.ParamByName("CHAVE").SetAsFloat(Chave);
  Q_RelatorioTituloReceber.ParamByName("HOJE").SetAsDateTime(Data);
  Q_RelatorioTituloReceber.Open();
  // With no row there is neither preview nor attachment, and the caller gets no signal of it.
  if (Q_RelatorioTituloReceber.IsEmpty()) return;

  print::Report& r = ppReport_Ocorrencia;
  r.FindElement("ppUsuario")->Caption = "Usuário: " + UsuarioAtual();
  // The empty test also covers a company without a logo: its image data stays empty, so the next
  // run asks for the logo again.
  if (r.FindElement("ppLogo")->ImageData.empty()) {
    // Loaded once; a company without a usable logo prints without it.
    if (std::optional<Bytes> logo = LogotipoEmpresa()) r.FindElement("ppLogo")->ImageData = *logo;
  }
  if (GeraArquivo != 1) {
    print::PreviewReport(r);
    return;
  }
  // The PDF goes straight into the attachment: no file is left behind.
  const std::string pdf = print::ReportToPdf(print::RenderReport(r));
  data::Query anexo;
  anexo.Name = "Q_GravaAnexo";
  // The block ends in COMMIT, which in Oracle closes the session's whole transaction, so other
  // changes pending on the same session become permanent with it.
  anexo.SQL.SetText(kSqlGravaAnexo);
  // ARQUIVO was computed when the report query was opened, which must therefore still be on its
  // row here. Receivable 1234 opened on 5 March 2024 at 14:15:30 gives TR1234_05032024_141530.PDF.
  anexo.ParamByName("NOME").SetAsString(Q_RelatorioTituloReceber.FieldByName("ARQUIVO").AsString() + ".PDF");
  anexo.ParamByName("RELATORIO").SetAsBlob(Bytes(pdf.begin(), pdf.end()));
  anexo.ParamByName("CHAVE").SetAsFloat(Chave);
  anexo.ExecSQL();
}

}  // namespace korva::finance
