/*
 * Lays out and previews the list of divergences recorded today for one company's XML imports. The
 * constructor fixes the layout and ties it to the query, with the user column placed according to
 * the caller's choice. Imprime then binds the company and the day, opens the query and runs the
 * preview, during which the header's callback fills in the logo and the user's name.
 */
#include "purchasing/xml_import/relatorio_divergencia_xml.h"

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/print_forms/preview.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"

namespace korva::purchasing {

namespace {

// The outer join keeps a divergence whose return code has no description, leaving that column
// blank; the company join is inner. TRUNC drops the time of the import, so the date parameter must
// carry no time either.
constexpr const char* kSqlDivergencia = R"(SELECT D.DATA_IMPORTACAO, D.USUARIO_IMPORTACAO, D.CHAVE_NFE, D.CODIGO_EMPRESA,
       D.CODIGO_RETORNO_SEFAZ, S.DESCRICAO_SEFAZ, E.RAZAO_SOCIAL
  FROM KORVA_MAT.DIVERGENCIA_XML D, KORVA_MAT.DIVERGENCIAS_SEFAZ S, KORVA_FIS.EMPRESA E
 WHERE S.CODIGO_RETORNO_SEFAZ(+) = D.CODIGO_RETORNO_SEFAZ
   AND E.CODIGO_EMPRESA = D.CODIGO_EMPRESA
   AND D.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND TRUNC(D.DATA_IMPORTACAO) = :DATA_IMPORTACAO
 ORDER BY D.CHAVE_NFE, D.CODIGO_RETORNO_SEFAZ)";

}  // namespace

TRelatorioDivergenciaXml::TRelatorioDivergenciaXml(ColunaUsuarioDivergencia coluna) {
  Q_Divergencia.Name = "Q_Divergencia";
  Q_Divergencia.SQL.SetText(kSqlDivergencia);
  print::Report& r = ppRDivergencia;
  r.DocumentName = "Divergencias";
  r.DataSet = &Q_Divergencia;
  r.Page.marginLeftMm = r.Page.marginTopMm = r.Page.marginRightMm = r.Page.marginBottomMm = 6.35;

  print::ReportBand& cabecalho = r.HeaderBand;
  cabecalho.Height = 30;
  cabecalho.AddImage("ppImage1", 0, 0, 30, 15);
  cabecalho.AddLabel("ppLabelTitulo", "RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA", 35, 0, 160, 7)
      .Font.bold = true;
  cabecalho.AddLabel("ppLabelEmpresa", "Empresa:", 35, 9, 20, 5);
  cabecalho.AddField("ppDBTextEmpresa", "RAZAO_SOCIAL", 55, 9, 140, 5);
  print::ReportBand& detalhe = r.DetailBand;
  detalhe.Height = 5;
  // The columns: date, then (second generation) the user, code, description and key, then
  // (third generation) the user last.
  struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;
  };
  std::vector<Coluna> colunas = {{"Data Importação", "DATA_IMPORTACAO", 25},
                                 {"Cód. Divergencia", "CODIGO_RETORNO_SEFAZ", 22},
                                 {"Descrição Divergencia", "DESCRICAO_SEFAZ", 60},
                                 {"Chave NFe", "CHAVE_NFE", 60}};
  const Coluna usuario{"Usuário", "USUARIO_IMPORTACAO", 30};
  if (coluna == ColunaUsuarioDivergencia::AposData)
    colunas.insert(colunas.begin() + 1, usuario);
  else
    colunas.push_back(usuario);
  // Each column starts where the previous one ends. With the user after the date the starts are 0,
  // 25, 55, 77 and 137; with the user last they are 0, 25, 47, 107 and 167. Both end at 197, as
  // does the footer, so a wider column must take its space from another.
  double esquerda = 0;
  for (const Coluna& c : colunas) {
    cabecalho.AddLabel(std::string("ppLabel") + c.campo, c.titulo, esquerda, 24, c.largura, 5).Font.bold = true;
    print::ReportElement& campo = detalhe.AddField(std::string("ppDBText") + c.campo, c.campo, esquerda, 0, c.largura, 5);
    if (std::string(c.campo) == "DATA_IMPORTACAO") campo.DisplayFormat = "dd/mm/yyyy";
    esquerda += c.largura;
  }

  print::ReportBand& rodape = r.FooterBand;
  rodape.Height = 6;
  rodape.AddLabel("ppLabelSistema", "Sistemas Corporativos - KORVA", 0, 0, 55, 5);
  rodape.AddLabel("ppLabelUsuario", "Usuário: ", 55, 0, 50, 5);
  rodape.AddSystemVariable("ppSystemVariableEmissao", print::SystemVariableKind::DateTime, 105, 0, 55, 5).Caption =
      "Emissão: ";
  rodape.AddSystemVariable("ppSystemVariablePagina", print::SystemVariableKind::PageNofM, 160, 0, 37, 5);
  // The callback holds this object's address, so the object must not be moved or destroyed while
  // the report can still print.
  cabecalho.BeforePrint = [this](print::ReportBand&) { ppRDivergenciaBeforePrint(); };
}

void TRelatorioDivergenciaXml::ppRDivergenciaBeforePrint() {
  print::ReportElement* logo = ppRDivergencia.FindElement("ppImage1");
  if (logo != nullptr && logo->Visible && !logoCarregado_) {
    // Set before the read, so a missing or failing logo is not looked up again on later calls.
    logoCarregado_ = true;
    try {
      if (std::optional<Bytes> imagem = LogotipoEmpresa()) logo->ImageData = *imagem;
    } catch (const Exception&) {
      // A logo that cannot be read leaves the image empty.
    }
  }
  // The result is used without a null test, which relies on the constructor having added a label
  // of exactly this name.
  ppRDivergencia.FindElement("ppLabelUsuario")->Caption = "Usuário: " + UsuarioAtual();
}

void TRelatorioDivergenciaXml::Imprime(TComponent& owner, double empresa) {
  // Closing first lets the same object print again with new parameters and fresh rows.
  Q_Divergencia.Close();
  Q_Divergencia.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
  // An import at 14:30 today truncates to midnight, which is what DateOf gives here; Now() alone
  // would match almost nothing.
  Q_Divergencia.ParamByName("DATA_IMPORTACAO").SetAsDateTime(DateOf(Now()));
  Q_Divergencia.Open();
  Owned<TF_Preview> preview(CreateOwned<TF_Preview>(owner));
  // The global pointer is valid only while the local owner holds the preview, so it is cleared on
  // the normal path and on the exception path alike.
  F_Preview = preview.get();
  try {
    preview->Execute(ppRDivergencia);
  } catch (...) {
    F_Preview = nullptr;
    throw;
  }
  F_Preview = nullptr;
}

}  // namespace korva::purchasing
