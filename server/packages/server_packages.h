#pragma once
// The stand-ins of the ERP's stored packages, registered by name in the server-object registry.
// Each package file has a Register function; RegisterServerPackages calls them all once.
namespace korva::server {

void RegisterServerPackages();

// korva.pkg_erro: error texts.
void RegisterPkgErro();
// korva.pkg_korva and korva.SET_NLS_PARAMETERS: the session's company and settings.
void RegisterPkgKorva();
// korva_fis.pkg_inconsistencia_contabil: inconsistencies of a posting that could not be accounted.
void RegisterPkgInconsistenciaContabil();
// korva_nfe.descricao_situacao, korva_nfe.pkg_nota_fiscal.setarformaemissao, korva.so_numero.
void RegisterKorvaNfe();

}  // namespace korva::server
