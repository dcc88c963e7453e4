#include "edoc/cte/dacte_conferencia.h"

#include "edoc/cte/cte_fontes.h"
#include "frame/korva_session_facts.h"

namespace korva::edoc {

namespace {

constexpr const char* kSqlDacteConferencia =
    "SELECT c.id_cte,\n"
    "       c.especie,\n"
    "       c.serie,\n"
    "       c.numero_documento,\n"
    "       c.chave_acesso,\n"
    "       c.data_emissao,\n"
    "       c.cfop || ' - ' || c.natureza_operacao natureza,\n"
    "       SUBSTR(korva_fis.pkg_cte.descricao_situacao(c.situacao), 1, 100) situacao_cte,\n"
    "       SUBSTR(korva_fis.pkg_cte.descricao_forma_emissao(c.forma_emissao), 1, 100) modo,\n"
    "       DECODE(c.tipo_cte, 0, 'Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores', 3, 'Substitutivo')\n"
    "         tipo_cte,\n"
    "       c.emitente_razao_social,\n"
    "       c.emitente_cnpj,\n"
    "       c.emitente_inscricao_estadual,\n"
    "       c.emitente_logradouro || ', ' || c.emitente_numero || ' - ' || c.emitente_bairro emitente_endereco,\n"
    "       c.emitente_cep || ' ' || c.emitente_cidade || ' - ' || c.emitente_uf emitente_municipio,\n"
    "       c.municipio_inicio || ' - ' || c.uf_inicio inicio_prestacao,\n"
    "       c.municipio_fim || ' - ' || c.uf_fim termino_prestacao,\n"
    "       c.remetente_razao_social,\n"
    "       c.expedidor_razao_social,\n"
    "       c.recebedor_razao_social,\n"
    "       c.destinatario_razao_social,\n"
    "       DECODE(c.tomador_papel, 0, c.remetente_razao_social, 1, c.expedidor_razao_social,\n"
    "              2, c.recebedor_razao_social, 3, c.destinatario_razao_social, 4, c.tomador_razao_social) tomador,\n"
    "       c.produto_predominante,\n"
    "       c.valor_total_carga,\n"
    "       c.icms_cst,\n"
    "       c.icms_base_calculo,\n"
    "       c.icms_aliquota,\n"
    "       c.icms_aliquota_reducao,\n"
    "       c.icms_valor,\n"
    "       (SELECT s.valor_prest_servico_total FROM korva_fis.cte s WHERE s.id_cte = c.id_cte_substituido)\n"
    "         ctesub_valor_documento,\n"
    "       NVL(c.valor_prestacao_serv_receber, c.valor_prest_servico_total) valor_prestacao_serv_receber,\n"
    "       c.valor_prest_servico_total,\n"
    "       c.observacoes_gerais\n"
    "  FROM korva_fis.cte c\n"
    " WHERE c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = DECODE(:manual, 1, 25, 5))\n"
    " ORDER BY c.numero_documento, c.id_cte";

constexpr const char* kSqlDocDacte =
    "SELECT d.nfe_chave_acesso,\n"
    "       DECODE(d.nfe_chave_acesso, NULL, d.serie || '/' || d.numero,\n"
    "              'CHAVE: ' || d.nfe_chave_acesso || ' NF ' || SUBSTR(d.nfe_chave_acesso, 26, 9)) descricao,\n"
    "       d.emitente_cpf_cnpj,\n"
    "       d.id_cte_documento\n"
    "  FROM korva_fis.cte_documento d\n"
    " WHERE d.id_cte = :id_cte\n"
    " ORDER BY d.id_cte_documento";

constexpr const char* kSqlServicoDacte =
    "SELECT m.nome componente, s.valor\n"
    "  FROM korva_fis.cte_servico_componente s, korva_mat.material m\n"
    " WHERE s.id_cte = :id_cte\n"
    "   AND m.codigo_material(+) = s.codigo_material\n"
    " ORDER BY s.id_cte_servico_componente";

constexpr const char* kSqlDacteTransportador =
    "SELECT DISTINCT DECODE(v.tipo_rodado, '00', 'Reboque', 'Tração') tipo_veiculo,\n"
    "       DECODE(v.tipo_rodado, '00', 'Não Aplicável', '01', 'Truck', '02', 'Toco', '03', 'Cavalo Mecânico',\n"
    "              '04', 'VAN', '05', 'Utilitário', '06', 'Outros') rodado,\n"
    "       v.placa,\n"
    "       v.uf,\n"
    "       v.proprietario_rntrc rntrc,\n"
    "       v.tipo_rodado\n"
    "  FROM korva_fis.cte_veiculo v\n"
    " WHERE v.id_cte = :id_cte\n"
    " ORDER BY v.tipo_rodado DESC, v.placa";

// A caption with its value under it, in a framed box.
void Caixa(print::ReportBand& banda, const std::string& nome, const std::string& titulo, const std::string& campo,
           double left, double top, double width, const std::string& formato = "") {
  banda.AddShape(nome + "Caixa", left, top, width, 9);
  banda.AddLabel(nome + "Titulo", titulo, left + 1, top + 0.5, width - 2, 3).Font = Fonte(6);
  print::ReportElement& valor = banda.AddField(nome, campo, left + 1, top + 4, width - 2, 4);
  valor.Font = Fonte(8);
  valor.DisplayFormat = formato;
}

void Reabrir(data::Query& query, const Variant& idCte) {
  query.Close();
  query.ParamByName("id_cte").SetValue(idCte);
  query.Open();
}

}  // namespace

TDacteConferencia::TDacteConferencia() {
  Q_DacteConferencia.Name = "Q_DacteConferencia";
  Q_DacteConferencia.SQL.SetText(kSqlDacteConferencia);
  Q_DacteConferencia.AfterOpen = [](data::DataSet& dataSet) {
    for (const char* campo : {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR",
                              "VALOR_TOTAL_CARGA", "CTESUB_VALOR_DOCUMENTO", "VALOR_PRESTACAO_SERV_RECEBER",
                              "VALOR_PREST_SERVICO_TOTAL"})
      dataSet.FieldByName(campo).DisplayFormat = "#,0.00";
  };
  Q_DocDacte.Name = "Q_DocDacte";
  Q_DocDacte.SQL.SetText(kSqlDocDacte);
  Q_ServicoDacte.Name = "Q_ServicoDacte";
  Q_ServicoDacte.SQL.SetText(kSqlServicoDacte);
  Q_DacteTransportador.Name = "Q_DacteTransportador";
  Q_DacteTransportador.SQL.SetText(kSqlDacteTransportador);
  Monta(DacteConferencia, "DACTE", "Documento Auxiliar de Conhecimento Transporte Eletrônico", "ppImageDacte");
  Monta(ppRCT, "Conhecimento Transporte ", "", "ppImage4");
}

void TDacteConferencia::Monta(print::Report& relatorio, const std::string& titulo, const std::string& sufixo,
                              const std::string& imagem) {
  relatorio.DocumentName = titulo == "DACTE" ? "DACTE Conferencia" : "Conhecimento Transporte";
  relatorio.Page.marginLeftMm = relatorio.Page.marginRightMm = 6.35;
  relatorio.Page.marginTopMm = relatorio.Page.marginBottomMm = 6.35;
  relatorio.DataSet = &Q_DacteConferencia;
  print::ReportGroup& grupo = relatorio.AddGroup("ID_CTE");
  grupo.NewPage = true;

  print::ReportBand& banda = relatorio.HeaderBand;
  banda.Height = 118;
  banda.AddImage(imagem, 0, 0, 22, 15);
  banda.AddLabel("ppLabelTitulo", titulo, 24, 0, 100, 7).Font = Fonte(14, true);
  if (!sufixo.empty()) banda.AddLabel("ppLabelSubTitulo", sufixo, 24, 7, 110, 4).Font = Fonte(8);
  banda.AddLabel("ppLabelPagina", "1/0", 170, 0, 27, 4).Font = Fonte(8);
  banda.AddField("EMITENTE_RAZAO_SOCIAL", "EMITENTE_RAZAO_SOCIAL", 0, 16, 120, 5).Font = Fonte(10, true);
  banda.AddField("EMITENTE_ENDERECO", "EMITENTE_ENDERECO", 0, 21, 120, 4).Font = Fonte(8);
  banda.AddField("EMITENTE_MUNICIPIO", "EMITENTE_MUNICIPIO", 0, 25, 120, 4).Font = Fonte(8);
  Caixa(banda, "EMITENTE_CNPJ", "CNPJ", "EMITENTE_CNPJ", 125, 12, 36);
  Caixa(banda, "EMITENTE_INSCRICAO_ESTADUAL", "INSCRIÇÃO ESTADUAL", "EMITENTE_INSCRICAO_ESTADUAL", 161, 12, 36);
  Caixa(banda, "NUMERO_DOCUMENTO", "NÚMERO", "NUMERO_DOCUMENTO", 125, 21, 24);
  Caixa(banda, "SERIE", "SÉRIE", "SERIE", 149, 21, 14);
  Caixa(banda, "DATA_EMISSAO", "EMISSÃO", "DATA_EMISSAO", 163, 21, 34, "dd/mm/yyyy hh:nn");
  Caixa(banda, "CHAVE_ACESSO", "CHAVE DE ACESSO", "CHAVE_ACESSO", 0, 31, 120);
  Caixa(banda, "SITUACAO_CTE", "SITUAÇÃO", "SITUACAO_CTE", 120, 31, 27);
  Caixa(banda, "MODO", "MODO", "MODO", 147, 31, 25);
  Caixa(banda, "TIPO_CTE", "TIPO DO CT-E", "TIPO_CTE", 172, 31, 25);
  Caixa(banda, "NATUREZA", "CFOP - NATUREZA DA PRESTAÇÃO", "NATUREZA", 0, 40, 197);
  Caixa(banda, "INICIO_PRESTACAO", "INÍCIO DA PRESTAÇÃO", "INICIO_PRESTACAO", 0, 49, 98);
  Caixa(banda, "TERMINO_PRESTACAO", "TÉRMINO DA PRESTAÇÃO", "TERMINO_PRESTACAO", 98, 49, 99);
  Caixa(banda, "REMETENTE_RAZAO_SOCIAL", "REMETENTE", "REMETENTE_RAZAO_SOCIAL", 0, 58, 98);
  Caixa(banda, "DESTINATARIO_RAZAO_SOCIAL", "DESTINATÁRIO", "DESTINATARIO_RAZAO_SOCIAL", 98, 58, 99);
  Caixa(banda, "EXPEDIDOR_RAZAO_SOCIAL", "EXPEDIDOR", "EXPEDIDOR_RAZAO_SOCIAL", 0, 67, 98);
  Caixa(banda, "RECEBEDOR_RAZAO_SOCIAL", "RECEBEDOR", "RECEBEDOR_RAZAO_SOCIAL", 98, 67, 99);
  Caixa(banda, "TOMADOR", "TOMADOR DO SERVIÇO", "TOMADOR", 0, 76, 98);
  Caixa(banda, "PRODUTO_PREDOMINANTE", "PRODUTO PREDOMINANTE", "PRODUTO_PREDOMINANTE", 98, 76, 64);
  Caixa(banda, "VALOR_TOTAL_CARGA", "VALOR DA CARGA", "VALOR_TOTAL_CARGA", 162, 76, 35);
  Caixa(banda, "VALOR_PREST_SERVICO_TOTAL", "VALOR TOTAL DO SERVIÇO", "VALOR_PREST_SERVICO_TOTAL", 0, 85, 40);
  Caixa(banda, "VALOR_PRESTACAO_SERV_RECEBER", "VALOR A RECEBER", "VALOR_PRESTACAO_SERV_RECEBER", 40, 85, 36);
  Caixa(banda, "ICMS_CST", "CST", "ICMS_CST", 76, 85, 15);
  Caixa(banda, "ICMS_BASE_CALCULO", "BASE DE CÁLCULO", "ICMS_BASE_CALCULO", 91, 85, 30);
  Caixa(banda, "ICMS_ALIQUOTA", "ALÍQ. ICMS", "ICMS_ALIQUOTA", 121, 85, 20);
  Caixa(banda, "ICMS_ALIQUOTA_REDUCAO", "% RED. BC", "ICMS_ALIQUOTA_REDUCAO", 141, 85, 20);
  Caixa(banda, "ICMS_VALOR", "VALOR DO ICMS", "ICMS_VALOR", 161, 85, 36);
  Caixa(banda, "CTESUB_VALOR_DOCUMENTO", "VALOR DO CT-E SUBSTITUÍDO", "CTESUB_VALOR_DOCUMENTO", 0, 94, 50);

  banda.AddLabel("ppLabelComponentes", "COMPONENTES DO VALOR DA PRESTAÇÃO", 0, 104, 95, 4).Font = Fonte(7, true);
  print::ReportElement& servicos = banda.AddSubReport("SubServicos", 0, 108, 95);
  servicos.Child = std::make_unique<print::Report>();
  servicos.Child->DataSet = &Q_ServicoDacte;
  servicos.Child->DetailBand.Height = 4;
  servicos.Child->DetailBand.AddField("COMPONENTE", "COMPONENTE", 0, 0, 60, 4).Font = Fonte(7);
  print::ReportElement& valor = servicos.Child->DetailBand.AddField("VALOR", "VALOR", 60, 0, 30, 4);
  valor.Font = Fonte(7);
  valor.DisplayFormat = "#,0.00";
  valor.Alignment = print::Alignment::Right;

  banda.AddLabel("ppLabelDocumentos", "DOCUMENTOS ORIGINÁRIOS", 100, 104, 97, 4).Font = Fonte(7, true);
  print::ReportElement& documentos = banda.AddSubReport("SubDocumentos", 100, 108, 97);
  documentos.Child = std::make_unique<print::Report>();
  print::Report& sub = *documentos.Child;
  sub.DataSet = &Q_DocDacte;
  sub.DetailBand.Height = 4;
  sub.DetailBand.AddField("ppDBDocumentoDescricao", "DESCRICAO", 0, 0, 60, 4).Font = Fonte(7);
  sub.DetailBand.AddField("ppDBcpfEmitente", "EMITENTE_CPF_CNPJ", 60, 0, 37, 4).Font = Fonte(7);
  sub.DetailBand.AddField("ppDBChave", "DESCRICAO", 0, 0, 97, 4).Font = Fonte(7);
  sub.DetailBand.BeforePrint = [this](print::ReportBand& linha) {
    const bool chave = !Q_DocDacte.FieldByName("NFE_CHAVE_ACESSO").IsNull();
    for (auto& elemento : linha.Elements) {
      if (elemento->Name == "ppDBChave") elemento->Visible = chave;
      if (elemento->Name == "ppDBDocumentoDescricao" || elemento->Name == "ppDBcpfEmitente") elemento->Visible = !chave;
    }
  };
  banda.BeforePrint = [this](print::ReportBand& cabecalhoBanda) {
    const Variant id = Q_DacteConferencia.FieldByName("ID_CTE").AsVariant();
    Reabrir(Q_DocDacte, id);
    Reabrir(Q_ServicoDacte, id);
    ++contadorPaginas;
    for (auto& elemento : cabecalhoBanda.Elements)
      if (elemento->Name == "ppLabelPagina") elemento->Caption = "1/" + std::to_string(contadorPaginas);
  };

  print::ReportBand& detalheBanda = relatorio.DetailBand;
  detalheBanda.Height = 6;
  detalheBanda.AddLabel("ppLabelVeiculos", "VEÍCULOS", 0, 0, 40, 4).Font = Fonte(7, true);
  print::ReportElement& veiculos = detalheBanda.AddSubReport("SubVeiculos", 0, 4, 197);
  veiculos.Child = std::make_unique<print::Report>();
  veiculos.Child->DataSet = &Q_DacteTransportador;
  veiculos.Child->DetailBand.Height = 4;
  const struct {
    const char* campo;
    double left, width;
  } colunas[] = {{"TIPO_VEICULO", 0, 30}, {"RODADO", 30, 40}, {"PLACA", 70, 30}, {"UF", 100, 15}, {"RNTRC", 115, 40}};
  for (const auto& coluna : colunas)
    veiculos.Child->DetailBand.AddField(coluna.campo, coluna.campo, coluna.left, 0, coluna.width, 4).Font = Fonte(7);
  detalheBanda.BeforePrint = [this](print::ReportBand&) {
    Reabrir(Q_DacteTransportador, Q_DacteConferencia.FieldByName("ID_CTE").AsVariant());
  };

  print::ReportBand& rodape = grupo.Footer;
  rodape.Height = 12;
  rodape.AddLabel("ppLabelObservacoes", "OBSERVAÇÕES", 0, 1, 60, 4).Font = Fonte(7, true);
  print::ReportElement& observacoes = rodape.AddMemo("OBSERVACOES_GERAIS", 0, 5, 197, 4);
  observacoes.FieldName = "OBSERVACOES_GERAIS";
  observacoes.Font = Fonte(7);
}

bool TDacteConferencia::Reabre(bool manual) {
  Q_DacteConferencia.Close();
  Q_DacteConferencia.ParamByName("manual").SetAsInteger(manual ? 1 : 0);
  Q_DacteConferencia.Open();
  return !Q_DacteConferencia.IsEmpty();
}

void TDacteConferencia::CarregarLogotipo(print::Report& relatorio) {
  bool& carregado = &relatorio == &DacteConferencia ? logotipoDacte_ : logotipoRCT_;
  print::ReportElement* logo = relatorio.FindElement(&relatorio == &DacteConferencia ? "ppImageDacte" : "ppImage4");
  if (logo == nullptr || !logo->Visible || carregado) return;
  carregado = true;
  if (std::optional<Bytes> imagem = LogotipoEmpresa()) logo->ImageData = *imagem;
}

}  // namespace korva::edoc
