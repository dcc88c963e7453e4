/*
 * Builds and previews a report of recorded boleto divergences. The constructor sets the query text
 * and has MontaRelatorio lay out the bands once; Pr_ImprimeDivergenciaHomologacao then opens the
 * query, fills in the two labels left blank by the layout and closes the query after the preview.
 * The two halves meet through element names, so a label renamed in the layout must also be renamed
 * where FindElement looks it up.
 */
#include "finance/receivables/f_rel_divergencia_homologacao.h"

#include "frame/korva_lookups.h"
#include "frame/korva_session_facts.h"
#include "frame/print_forms/preview.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

namespace {

// The joins are all inner, so a divergence without its account, receivable, company, species,
// agency or bank row does not appear. The company is that of the receivable, with its code padded
// to two digits: code 7 prints as "(07)" directly before the name.
const char* const kSqlDivergencia = R"(SELECT /*PRG #4049*/ d.sequencial_conta_corrente,
       d.id_especie_cobranca || ' - ' || ec.descricao especie_cobranca_descricao,
       d.sequencial_titulo_receber,
       '(' || LPAD(tr.codigo_empresa, 2, 0) || ')' || emp.razao_social razao_social,
       b.codigo_banco || ' - ' || b.nome banco,
       a.codigo_agencia || ' - ' || a.nome agencia,
       c.numero_conta || '-' || c.digito_conta || ' - ' || c.nome conta_corrente,
       d.campo_alterado,
       d.valor_antigo,
       d.valor_novo
  FROM korva_fin.divergencia_homologacao_boleto d
 INNER JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = d.sequencial_conta_corrente
 INNER JOIN korva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = d.sequencial_titulo_receber
 INNER JOIN korva_fis.empresa emp ON emp.codigo_empresa = tr.codigo_empresa
 INNER JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = d.id_especie_cobranca
 INNER JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 INNER JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 ORDER BY d.campo_alterado)";

}  // namespace

KORVA_REGISTER_FORM(TF_Rel_DivergenciaHomologacao);

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(TComponent* owner) : TFilter(owner) {
  SetName("F_Rel_DivergenciaHomologacao");
  Caption = "Divergências Homologação Boleto";
  Q_DivergenciaHomologacaoBoleto.Name = "Q_DivergenciaHomologacaoBoleto";
  Q_DivergenciaHomologacaoBoleto.SQL.SetText(kSqlDivergencia);
  MontaRelatorio();
}

void TF_Rel_DivergenciaHomologacao::MontaRelatorio() {
  print::Report& r = ppRelatorio;
  r.DocumentName = "Divergencias_Homologacao_Boleto";
  // Letter paper.
  r.Page.widthMm = 215.9;
  r.Page.heightMm = 279.4;
  r.Page.marginLeftMm = 6.35;
  r.Page.marginRightMm = 6.35;
  r.Page.marginTopMm = 6.35;
  r.Page.marginBottomMm = 6.35;
  r.DataSet = &Q_DivergenciaHomologacaoBoleto;
  // Read only after the page size and margins are set, since the right-hand positions below are
  // worked out from it. 215.9 less 6.35 on each side leaves 203.2 mm.
  const double largura = r.Page.PrintableWidthMm();

  print::ReportBand& cabecalho = r.HeaderBand;
  cabecalho.Height = 48;
  print::ReportElement& logotipo = cabecalho.AddImage("ppImageLogo", 0, 0, 40, 16);
  logotipo.BeforePrint = [this](print::ReportElement& imagem) {
    // The current company's logo, loaded once; a logo that cannot be read is left out.
    if (!imagem.Visible || logotipoCarregado_) return;
    // Set before the load, so a company without a logo is not asked for it again at the next
    // header.
    logotipoCarregado_ = true;
    if (const auto logo = LogotipoEmpresa()) imagem.ImageData = *logo;
  };
  print::ReportElement& titulo = cabecalho.AddLabel("ppLabelTitulo", "", 45, 0, largura - 45, 8);
  titulo.Font.size = 14;
  titulo.Font.bold = true;
  titulo.Alignment = print::Alignment::Right;
  struct Linha {
    const char* rotulo;
    const char* campo;
  };
  // Five rows of 4.5 mm from 18 end at 40.5, which leaves room for the column titles at 42 and the
  // rule at 47 within the band's 48.
  double topo = 18;
  for (const Linha& l : {Linha{"Empresa:", "RAZAO_SOCIAL"}, Linha{"Banco:", "BANCO"}, Linha{"Agência:", "AGENCIA"},
                         Linha{"Conta Corrente:", "CONTA_CORRENTE"},
                         Linha{"Espécie Cobrança:", "ESPECIE_COBRANCA_DESCRICAO"}}) {
    cabecalho.AddLabel(std::string("ppLabel") + l.campo, l.rotulo, 0, topo, 32, 4.5).Font.bold = true;
    cabecalho.AddField(std::string("ppDBText") + l.campo, l.campo, 33, topo, largura - 33, 4.5);
    topo += 4.5;
  }
  for (const auto& [nome, rotulo, esquerda] :
       {std::tuple<const char*, const char*, double>{"ppLabelCampo", "Campo Alterado", 0},
        {"ppLabelAntigo", "Valor Antigo", 70}, {"ppLabelNovo", "Valor Novo", 136}}) {
    cabecalho.AddLabel(nome, rotulo, esquerda, 42, 64, 5).Font.bold = true;
  }
  cabecalho.AddLine("ppLineCabecalho", 0, 47, largura, 0);

  print::ReportBand& detalhe = r.DetailBand;
  detalhe.Height = 5;
  detalhe.AddField("ppDBTextCampo", "CAMPO_ALTERADO", 0, 0, 68, 5);
  // The left edges repeat those of the column titles, 70 and 136, and must move with them. At 64
  // mm wide, the old value ends at 134, 2 mm short of the new one. Both stretch, so a long value
  // grows downwards instead of being cut at 5 mm.
  for (const auto& [nome, campo, esquerda] :
       {std::tuple<const char*, const char*, double>{"ppDBMemoAntigo", "VALOR_ANTIGO", 70},
        {"ppDBMemoNovo", "VALOR_NOVO", 136}}) {
    print::ReportElement& memo = detalhe.AddMemo(nome, esquerda, 0, 64, 5);
    memo.FieldName = campo;
    memo.Stretch = true;
  }

  print::ReportBand& rodape = r.FooterBand;
  rodape.Height = 11;
  rodape.AddLine("ppLineRodape", 0, 0, largura, 0);
  rodape.AddLabel("ppLabelEmpresaRodape", "Korva - Sistemas Corporativos", 0, 1, 80, 4.5);
  rodape.AddLabel("ppLabelUsuarioTitulo", "Usuário:", 0, 5.5, 16, 4.5).Font.bold = true;
  rodape.AddLabel("ppLabelUsuario", "", 16, 5.5, 60, 4.5);
  print::ReportElement& emissao =
      rodape.AddSystemVariable("ppSystemVariableEmissao", print::SystemVariableKind::DateTime, 80, 5.5, 60, 4.5);
  emissao.Caption = "Emissão: ";
  // In this format "nn" is the minutes, as "mm" is the month; five past nine prints as "9:05".
  emissao.DisplayFormat = "dd/mm/yyyy h:nn";
  print::ReportElement& pagina =
      rodape.AddSystemVariable("ppSystemVariablePagina", print::SystemVariableKind::PageNofM, largura - 50, 5.5, 50, 4.5);
  pagina.Alignment = print::Alignment::Right;
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
  data::Query& q = Q_DivergenciaHomologacaoBoleto;
  // Closed first so that printing again from the same form runs the query anew.
  q.Close();
  q.Open();
  ppRelatorio.FindElement("ppLabelUsuario")->Caption = UsuarioAtual();
  ppRelatorio.FindElement("ppLabelTitulo")->Caption = "Divergências Homologação Boleto";
  try {
    // The report takes its rows from the query, which therefore stays open for the whole preview
    // and is closed on both ways out.
    PreviewReport(*this, ppRelatorio);
  } catch (...) {
    q.Close();
    throw;
  }
  q.Close();
}

}  // namespace korva::finance
